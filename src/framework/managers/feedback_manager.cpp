/*
 * Plays haptics where the setting allows it, and pairs a tap sound with one. Both `GenerateHaptic`
 * forms read the setting at each call, so a change counts from the next haptic on.
 */
#include "framework/managers/feedback_manager.h"

#include "engine/audio/haptics.h"
#include "framework/managers/persist_manager.h"
#include "framework/managers/sound_manager.h"

namespace VeskStudio {

// `GenerateHaptic` casts one enumeration to the other by number, so their values must agree.
static_assert(static_cast<int>(HapticType::SoftImpact) == static_cast<int>(HapticPreset::SoftImpact),
              "Haptic types are the engine's presets, in their order");

void FeedbackManager::GenerateHaptic(HapticType type) const {
    if (type != HapticType::None && PersistManager::Instance()->HapticsEnabled()) {
        App::Current().Host<IHaptics>().Play(static_cast<HapticPreset>(type));
    }
}

void FeedbackManager::GenerateHaptic(float amplitude, float frequency) const {
    if (PersistManager::Instance()->HapticsEnabled()) {
        App::Current().Host<IHaptics>().PlayEmphasis(amplitude, frequency);
    }
}

void PlayTapFeedback() {
    // The haptics setting holds back only the haptic; the sound is asked for regardless.
    SoundManager::Instance()->PlaySound(SoundSlot::kTap);
    FeedbackManager::Instance()->GenerateHaptic(HapticType::MediumImpact);
}

} // namespace VeskStudio

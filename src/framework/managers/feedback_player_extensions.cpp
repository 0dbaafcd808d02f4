/*
 * Copies the player's saved haptic and sound switches onto a feedback player before each play, so
 * a switch changed since the last one takes effect.
 */
#include "framework/managers/feedback_player_extensions.h"

#include "engine/feedback/effects.h"
#include "framework/managers/persist_manager.h"

namespace VeskStudio::FeedbackPlayerExtensions {

void PlayEnabledFeedbacks(FeedbackPlayer& player) {
    const auto record = PersistManager::Instance();
    player.SetEffectsActive<HapticEffect>(record->HapticsEnabled());
    player.SetEffectsActive<AudioEffect>(record->SoundsEnabled());
    player.Play();
}

} // namespace VeskStudio::FeedbackPlayerExtensions

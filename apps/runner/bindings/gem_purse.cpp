/*
 * Changes the gem amount held by the collectible manager and shows it on the counter. The static
 * methods only write to the manager. OnGemsChanged() then compares the new amount with the one
 * last shown, and picks the effects from the difference.
 */
#include "apps/runner/bindings/gem_purse.h"

#include "apps/common/sound/studio_sounds.h"
#include "apps/runner/course/rewards.h"
#include "engine/tween/tweens.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/sound_manager.h"
#include "game_shell/collectibles/collectible_manager.h"
#include "game_shell/levels/level_manager.h"

namespace Game {
namespace {

constexpr auto kGem = CollectibleItem::Type::CollectibleType1;
constexpr int kMostGemsSpilled = 12;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.25f;

// The manager takes changes, not totals: with 40 gems held, a target of 100 adds 60 and a target
// of 10 adds -30.
void SetGems(int gems) {
    CollectibleManager::Instance()->AddAmount(gems - GemPurse::Gems(), kGem);
}

} // namespace

int GemPurse::Gems() {
    return CollectibleManager::Instance()->GetCurrencyAddIfNotExists(kGem).amount;
}

// For Multiply and Divide the gate's result is a change, otherwise it is the new total. With 10
// gems, a result of 5 leaves 15 after Multiply and 5 after Divide.
int GemPurse::GemsBehind(const DoorItem& gate, int gems) {
    const auto before = static_cast<float>(gems);
    const float result = gate.CalculateMath(before);
    const float after = gate.operation == OperationType::Multiply ? before + result
                        : gate.operation == OperationType::Divide ? before - result
                                                                  : result;
    return std::max(0, RoundToInt(after));
}

void GemPurse::Refill() {
    SetGems(RoundToInt(Rewards::Current().startingGems.Value()));
}

void GemPurse::OnGatePassed(const DoorItem& gate) {
    SetGems(GemsBehind(gate, Gems()));
    SoundManager::Instance()->PlaySound(gate.type == DoorType::Negative ? Sounds::Bump() : Sounds::PowerUp());
    FeedbackManager::Instance()->GenerateHaptic(HapticType::MediumImpact);
}

void GemPurse::OnBump() {
    CollectibleManager::Instance()->RemoveAmount(Rewards::Current().gemsLostPerBump, kGem);
    SoundManager::Instance()->PlaySound(Sounds::Bump());
    FeedbackManager::Instance()->GenerateHaptic(HapticType::HeavyImpact);
}

void GemPurse::OnGemsChanged() {
    const int change = Gems() - _shown;
    _shown = Gems();
    counter.text->SetText(std::to_string(_shown));
    // Outside a run, as after a refill, the number is updated without any effects.
    if (!LevelManager::Instance()->IsLevelRunning()) {
        return;
    }
    Pulse();
    if (change > 0) {
        sparkles->Play();
        SoundManager::Instance()->PlaySound(Sounds::Cash());
    } else {
        // A loss of 30 spills 12 particles, and no change spills none.
        spilledGems->Emit(std::min(-change, kMostGemsSpilled));
    }
}

void GemPurse::ShowPrize(int coins) const {
    counter.icon->sprite = Theme::Icon("coin");
    counter.text->SetText(fmt::format("+{}", coins));
    Pulse();
}

void GemPurse::Pulse() const {
    Transform& pill = counter.root->GetTransform();
    // Ends a pulse still under way, so that two tweens never pull at the same scale.
    KillTweens(pill);
    ScaleTo(pill, 1, kPulseSeconds).From(kPulseScale);
}

} // namespace Game

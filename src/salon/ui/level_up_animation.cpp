/*
 * Forwards the events of the level-up clip to the `PlayerLevelManager`.
 */
#include "salon/ui/level_up_animation.h"

#include "salon/economy/player_level_manager.h"

namespace Game::Orchidia {
namespace {

// Asks for an existing manager only, so an event that arrives after the salon has gone is dropped.
// The pointer type admits only const methods without arguments.
void Relay(void (PlayerLevelManager::*moment)() const) {
    if (const auto levels = PlayerLevelManager::ExistingInstance()) {
        (*levels.*moment)();
    }
}

} // namespace

void LevelUpAnimation::TriggerParticle() {
    Relay(&PlayerLevelManager::TriggerParticle);
}

void LevelUpAnimation::UpdateLevelText() {
    Relay(&PlayerLevelManager::UpdateLevelText);
}

void LevelUpAnimation::LevelUpAnimationCompleted() {
    Relay(&PlayerLevelManager::CompletedLevelUpAnimation);
}

} // namespace Game::Orchidia

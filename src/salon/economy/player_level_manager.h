#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "framework/events/base_event.h"
#include "framework/singleton/singleton.h"
#include "salon/economy/player_level_item.h"

namespace Game::Orchidia {

/// Turns collected stars into player levels. Levels are indices from 0; the HUD shows them from 1.
class PlayerLevelManager final : public Singleton<PlayerLevelManager> {
public:
    /// The level is loaded before any area asks for it.
    static constexpr int kExecutionOrder = -100;

    PlayerLevelItem playerLevelItem;
    /// Raised with the current level when a level-up animation has ended. Listeners must expect skipped levels.
    Ref<IntEvent> onPlayerLevelUp;
    std::vector<Ref<ParticleSystem>> levelUpParticles;

    int GetLevel() const { return _currentLevelItemIndex; }
    /// The stars toward the next level.
    int GetStarAmount() const { return _collectedStarAmount; }

    /// Gains one level at most; the surplus is kept.
    void AddStarPoint(int starAmount = 1);
    /// Debug action: gains a level.
    void CompletedLevel();

    /// The moments of the HUD's level-up animation.
    void TriggerParticle() const;
    void UpdateLevelText() const;
    void CompletedLevelUpAnimation() const { onPlayerLevelUp->Raise(_currentLevelItemIndex); }

private:
    void OnCreate() override;
    void OnStart() override;

    int RequiredStars() const;
    void SetStars(int stars);
    void CheckLevelCompletionState();

    int _currentLevelItemIndex = 0;
    int _collectedStarAmount = 0;
};

} // namespace Game::Orchidia

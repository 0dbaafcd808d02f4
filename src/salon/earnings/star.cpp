/*
 * Moves a star from its throw or burst to its credit. Both ways end in the same collection, and
 * the scatter index travels along as the place in the collect order. The point counts only when
 * the star reaches the HUD.
 */
#include "salon/earnings/star.h"

#include "engine/tween/tweens.h"
#include "salon/core/default_keys.h"
#include "salon/earnings/pool_manager.h"
#include "salon/earnings/tumble.h"
#include "salon/economy/player_level_manager.h"
#include "salon/ui/salon_hud.h"

namespace Game::Orchidia {
namespace {

constexpr float kThrowReach = 1.5f;
constexpr float kLandingHeight = 0.5f;
constexpr float kJumpPower = 1.75f;
constexpr int kJumps = 2;

} // namespace

void Star::Scatter(int scatterIndex) {
    Transform& star = GetTransform();
    star.SetParent(nullptr);
    // The star lands up to 1.5 to either side in x and z.
    const Vec3 landing =
        Flat(star.Position()) + Vec3{RandomOffset(kThrowReach), kLandingHeight, RandomOffset(kThrowReach)};
    JumpTo(star, landing, kJumpPower, duration, kJumps).With(scatterEase).Then(this, [this, scatterIndex] {
        Collect(scatterIndex);
    });
}

void Star::Scat(int scatterIndex) {
    // Bursts last equally long, so stars that start together also land together; the collect order
    // then spaces their flights.
    Burst().Then(this, [this, scatterIndex] { Collect(scatterIndex); });
}

void Star::Collect(int collectOrder) {
    GoToTarget(HudPanel().GetItemPoint(), collectOrder, [this] {
        PlayerLevelManager::Instance()->AddStarPoint();
        HudPanel().AddedNewStar();
        // Pushed last, when the star has been credited and nothing more needs it.
        PoolManager::Instance()->Push(DefaultKeys::StarPoolIndex, this);
    });
}

} // namespace Game::Orchidia

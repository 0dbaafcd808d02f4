#pragma once

#include "apps/runner/bindings/gem_purse.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game_shell/high_score/high_score_platform.h"
#include "game_shell/levels/level.h"

namespace Game {

/// What is shown between the end of a run and its result panel.
class RunEnding final : public Component {
public:
    Ref<Level> level;
    Ref<HighScorePlatform> platform;
    Ref<GemPurse> purse;
    /// The runner's. It has the states "Cheer" and "Fall".
    Ref<Animator> animator;
    Ref<ParticleSystem> confetti;
    Ref<ParticleSystem> splash;
    /// The hole that the runner has run into.
    Ref<BoxCollider> hazard;

    /// Runs on to the block that the gems reach, pays its score in coins, and then lets the level succeed.
    void Celebrate() { StartRoutine(CelebrateRoutine()); }
    /// Drops through the hazard into the sea, and then lets the level fail.
    void Fall() { StartRoutine(FallRoutine()); }

private:
    Routine CelebrateRoutine();
    Routine FallRoutine();
    /// A restart may have begun meanwhile, and a level on its way out gets no result.
    static bool IsLeaving();
};

} // namespace Game

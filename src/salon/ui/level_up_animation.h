#pragma once

#include "engine/animation/animator.h"
#include "game_shell/ui/salon_view.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Plays the HUD's celebration of a new level. It sits on its animator's object and passes the clip's events on to the
/// `PlayerLevelManager`, if the salon is still there.
class LevelUpAnimation final : public Component, public ILevelUpAnimation {
public:
    static constexpr const char* LevelUpIdleKey = "Idle";
    static constexpr const char* LevelUpKey = "LevelUp";

    Ref<Animator> levelUpAnimator;

    void TriggerLevelUpAnimator() override { levelUpAnimator->SetTrigger(LevelUpKey); }

    void TriggerParticle();
    void UpdateLevelText();
    void LevelUpAnimationCompleted();

    static void Describe(auto& type) {
        type.Method("TriggerParticle", &LevelUpAnimation::TriggerParticle);
        type.Method("UpdateLevelText", &LevelUpAnimation::UpdateLevelText);
        type.Method("LevelUpAnimationCompleted", &LevelUpAnimation::LevelUpAnimationCompleted);
    }
};

} // namespace Game::Orchidia

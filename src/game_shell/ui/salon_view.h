#pragma once

#include "game_shell/prelude.h"

/// What the panels need of the salon, which lies above the shell.
namespace Game {

/// The running salon. The panels use whichever active component implements this.
class ISalonView {
public:
    virtual ~ISalonView() = default;

    /// What the things that fly to the HUD travel with.
    virtual Ref<Transform> PlayerCameraTransform() const = 0;
    virtual bool IsMainTutorialCompleted() const = 0;

    /// For the debug buttons.
    virtual void GrantStar() = 0;
    virtual void GrantPlayerLevel() = 0;
    virtual void GrantDollars(int amount) = 0;
};

class ILevelUpAnimation {
public:
    virtual ~ILevelUpAnimation() = default;
    virtual void TriggerLevelUpAnimator() = 0;
};

class ICharacterUpgradePopUp {
public:
    virtual ~ICharacterUpgradePopUp() = default;
    /// Called once, right after the popup was made.
    virtual void Initialize() = 0;
};

} // namespace Game

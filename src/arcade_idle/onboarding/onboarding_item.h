#pragma once

#include "arcade_idle/prelude.h"
#include "game_shell/levels/level_references.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Something that the tutorial points or explains with.
class OnboardingItem : public Component {
public:
    Ref<Transform> target;

    /// Hides it until it is needed.
    virtual void Init(const Game::LevelReferences& levelReferences) { SetActivity(false); }
    virtual void StartOnboarding(Ref<Transform> showTarget, float duration) = 0;
    virtual void Finish() = 0;
    virtual void SetActivity(bool isActive) { GetObject().SetActive(isActive); }
    void SetTarget(Ref<Transform> t) { target = t; }
};

} // namespace VeskStudio::ArcadeIdleSystem

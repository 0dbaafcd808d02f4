#pragma once

#include "arcade_idle/prelude.h"
#include "game_shell/levels/level_references.h"

namespace VeskStudio::ArcadeIdleSystem {

/// One of the two cameras that take turns in a tour.
class OnboardingCam final : public Component {
public:
    /// Makes its virtual camera, which looks the way the level's own does.
    void Init(const Game::LevelReferences& levelReferences);
    /// When on, it outranks the level's cameras.
    void SetTarget(bool on, Ref<Transform> t) const;
    /// It keeps its target, so that the view blends away from there.
    void SwitchOff() const { SetTarget(false, _virtualCamera->follow); }

private:
    Ref<VirtualCamera> _virtualCamera;
};

} // namespace VeskStudio::ArcadeIdleSystem

#pragma once

#include "game_shell/prelude.h"

namespace Game {

/// `In` closes over the screen and `Out` opens again. The names are those of the animator's triggers.
enum class SceneTransitionType { CircleWipeIn, CircleWipeOut };
DESCRIBE_ENUM(SceneTransitionType, CircleWipeIn, CircleWipeOut)

/// Plays the screen wipe on the animator of its object, whose clips last one second at an "AnimationSpeed" of 1.
class SceneTransition final : public Component {
public:
    float animationSpeed = 1.5f;

    /// Drops any wipe that was asked for and has not begun.
    void StartAnimation(SceneTransitionType type) const;
    /// Call it after changing `animationSpeed`.
    void OnAnimationSpeedChange();
    /// How long a wipe takes, in seconds of game time; 0 at a speed that would never end.
    float WaitForTransitionTime() const { return _waitForTransitionTime; }

private:
    void OnCreate() override { OnAnimationSpeedChange(); }

    float _waitForTransitionTime = 0;
};

} // namespace Game

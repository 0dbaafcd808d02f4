#pragma once

#include "engine/spline/spline_follower.h"
#include "game_shell/prelude.h"

namespace Game {

/// Carries the runner along the track: it trails its sibling tagged "Follower", whose spline follower it lets play for
/// as long as the level runs.
class MoveParent final : public Component {
public:
    /// Not read: the game settings' `relativeFollowDelay` is the share of the gap that it closes in a frame.
    float followingDelay = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Object> _followingObject;
    Ref<SplineFollower> _followingController;
};

} // namespace Game

#pragma once

#include "game_shell/prelude.h"

namespace Game {

/// Keeps its object at the position of a target, for a camera that is not to turn with the track.
class TopViewFollower final : public Component {
public:
    /// After the level, which finds its player as it starts.
    static constexpr int kExecutionOrder = 1;

    /// When unset, the current level's runner.
    Ref<Transform> target;

private:
    void OnStart() override;
    void OnLateUpdate() override { GetTransform().SetPosition(target->Position()); }
};

} // namespace Game

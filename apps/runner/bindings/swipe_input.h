#pragma once

#include "game_shell/prelude.h"

namespace Game {

/// Reports how the first finger moves while the level runs. The direction keys count as a finger.
class SwipeInput final : public Component {
public:
    /// One frame's movement, as a share of the screen's shorter side.
    Signal<Vec2> onSwipe;

private:
    void OnUpdate() override;
};

} // namespace Game

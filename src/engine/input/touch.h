#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// `Direct` is a finger on the glass, `Indirect` the mouse standing in for one.
enum class TouchType : std::uint8_t { Direct, Indirect };

/// One finger during one frame. Positions are screen pixels from the bottom left corner.
struct Touch {
    /// The same from `Began` until the touch is over.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    Vec2 position{};
    /// The movement since the previous frame.
    Vec2 deltaPosition{};
    /// The position as the device reported it. No host smooths or predicts touches, so the two are the same.
    Vec2 rawPosition = position;
    /// Quick taps in a row are not told apart: each is the first.
    int tapCount = 1;
    /// The real seconds that `deltaPosition` took.
    float deltaTime = 0;

    /// Whether this is the touch's last frame.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace Engine

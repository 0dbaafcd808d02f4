#pragma once

#include <optional>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/frame/shadow_view.h"

namespace Engine {

/// Keeps the still map where the frame's shadow map lies inside it: it stays put while the camera travels, and moves
/// only when the frame's map would leave it or change its texels.
class StillShadowWindow {
public:
    /// Where the still map lies for a frame whose shadow map is `frame`. `castersChanged` tells that what stands still
    /// has come, gone or changed since the last frame.
    StillShadows Follow(const ShadowView& frame, const Lighting& lighting, bool castersChanged);

private:
    struct Window {
        ShadowView view;
        Lighting lighting;
        Vec2 texel;
    };

    std::optional<Window> _window;
    std::uint64_t _revision = 0;
};

} // namespace Engine

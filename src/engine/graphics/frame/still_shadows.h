#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/frame/shadow_view.h"

namespace Engine {

/// What stands still and casts a shadow, as a frame found it.
struct StillCasters {
    /// The world bounds of each of the draw list's `stillCasters`, in their order.
    std::vector<Bounds> bounds;
    /// The world bounds of what came, went or changed since the frame before, as it was and as it is.
    std::vector<Bounds> changed;
};

/// Keeps the still map where the frame's shadow map lies inside it: it stays put while the camera travels, and moves
/// only when the frame's map would leave it or change its texels. Where something that stands still changes, only its
/// part of the map is drawn anew.
class StillShadowWindow {
public:
    /// Sets the list's `stillShadows` and `stillRedrawn` for a frame whose shadow map is `frame`.
    void Follow(const ShadowView& frame, const Lighting& lighting, const StillCasters& casters, DrawList& list);

private:
    struct Window {
        ShadowView view;
        Lighting lighting;
        Vec2 texel;
    };

    /// The texels that the shadow of what lies within `bounds` falls on.
    std::array<int, 4> TexelsUnder(const Bounds& bounds) const;

    std::optional<Window> _window;
    StillShadows _shadows;
};

} // namespace Engine

#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Lets the canvas of its object take touches.
class CanvasRaycaster final : public Component {
public:
    /// The frontmost element of the canvas that stops a touch at that point: one with a pointer handler or with a
    /// graphic that blocks touches.
    Ref<Object> Cast(Vec2 screenPoint) const;
};

/// The same over all canvases: overlays from the highest order down, then those in the world from the nearest on.
Ref<Object> UiElementAt(Vec2 screenPoint);

} // namespace Engine

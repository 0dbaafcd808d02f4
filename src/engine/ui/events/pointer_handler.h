#pragma once

#include "engine/core/math.h"

namespace Engine {

/// One finger, or the mouse, during one frame. Positions are screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    /// Where it came down.
    Vec2 pressPosition{0};
    /// The movement since the previous frame.
    Vec2 delta{0};
};

/// For a component on a UI element that wants touches. A touch goes to the frontmost element under it that has a
/// handler, and all the enabled handlers of that element hear it.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger that pressed has slid off the element.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// The press is over: lifted, cancelled, or taken over by an element that it is dragging.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger was lifted on the element without having dragged anything.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Asked of the pressed element and then of those above it once a finger has moved some way.
    virtual bool AcceptsDrag(const PointerEvent&) const { return false; }
    /// In every frame of an accepted drag.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

    /// Offered to the element under the mouse and then to those above it, until one answers true.
    virtual bool OnWheel(float notches) { return false; }
};

} // namespace Engine

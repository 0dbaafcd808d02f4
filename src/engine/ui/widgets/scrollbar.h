#pragma once

#include "engine/ui/events/pointer_handler.h"
#include "engine/ui/widget.h"

namespace Engine {

/// An upright bar whose handle shows which part of something is in view, and can be dragged.
class Scrollbar final : public Widget, public IPointerHandler {
public:
    /// A child, which is given its place within the bar.
    Ref<RectTransform> handle;

    /// The share that is in view, 0 to 1.
    float Size() const { return _size; }
    /// `value` is 1 at the top, 0 at the bottom.
    void Show(float size, float value);

    /// The value that the player has dragged the handle to.
    Signal<float> onDragged;

private:
    bool AcceptsDrag(const PointerEvent&) const override { return _size < 1; }
    void OnDrag(const PointerEvent& event) override;

    float HandleShare() const;

    float _size = 1;
    float _value = 1;
};

} // namespace Engine

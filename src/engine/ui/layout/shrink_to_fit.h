#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Scales its element down when it is larger than its canvas, as a tall popup is on a landscape screen.
/// It owns the element's scale: animate that of a parent or a child.
class ShrinkToFit final : public Widget {
public:
    /// The room to leave on either side, and above and below.
    Vec2 margin{0};

private:
    void OnCreate() override;
    void OnEnable() override { RequestLayout(); }
    void LayOut() override;

    Ref<RectTransform> _canvas;
};

} // namespace Engine

/*
 * Scales an element to fit an overlay canvas, again after either is resized; under other canvases
 * it does nothing.
 */
#include "engine/ui/layout/shrink_to_fit.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace Engine {

void ShrinkToFit::OnCreate() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (canvas && canvas->mode == CanvasMode::Overlay) {
        _canvas = canvas->GetRect();
        _canvas->onResized.Connect(this, &Widget::RequestLayout);
        GetRect().onResized.Connect(this, &Widget::RequestLayout);
    }
}

void ShrinkToFit::LayOut() {
    if (_canvas) {
        const Vec2 room = _canvas->Size() / glm::max(GetRect().Size() + 2.0f * margin, 1.0f);
        // Never enlarges: without a margin, 500 by 1000 on a 1000 by 800 canvas gets 0.8.
        GetTransform().SetLocalScale(std::min({room.x, room.y, 1.0f}));
    }
}

} // namespace Engine

/*
 * Places the handle by its anchors, and turns a drag into a value that is raised but not stored
 * here; the handle moves when Show is called.
 */
#include "engine/ui/widgets/scrollbar.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kSmallestHandleShare = 0.08f;

} // namespace

void Scrollbar::Show(float size, float value) {
    _size = Clamp01(size);
    _value = Clamp01(value);
    if (handle) {
        const float bottom = _value * (1 - HandleShare());
        handle->SetRegion({.anchorMin = {0, bottom}, .anchorMax = {1, bottom + HandleShare()}});
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (const auto point = GetRect().FromScreen(event.position)) {
        const Rect bar = GetRect().LocalRect();
        const float halfHandle = bar.Size().y * HandleShare() / 2;
        // The handle's centre can only travel between these points: with a share of 0.5, a bar
        // from 0 to 200 maps 50 to 150 onto 0 to 1.
        onDragged.Raise(InverseLerp(bar.min.y + halfHandle, bar.max.y - halfHandle, point->y));
    }
}

float Scrollbar::HandleShare() const {
    return std::max(_size, kSmallestHandleShare);
}

} // namespace Engine

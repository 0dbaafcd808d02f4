/*
 * Scrolls by setting the content's anchored y, and keeps the bar in step with it. Drags, the
 * wheel, the bar, Reveal and layout all end in ScrollTo, which clamps the offset to 0 up to Range.
 * A drag also builds up _speed, which Glide uses up after the release. Player input and Reveal
 * stop a running glide first, as it would go on moving the content.
 */
#include "engine/ui/widgets/scroll_view.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kUnitsPerWheelNotch = 60;
/// How quickly the remembered speed follows the finger, and how quickly a glide dies down; per second.
constexpr float kSpeedSharpness = 20;
constexpr float kGlideFriction = 4;
constexpr float kSlowestGlide = 10;

} // namespace

float ScrollView::VerticalPosition() const {
    return 1 - InverseLerp(0, Range(), Offset());
}

void ScrollView::SetVerticalPosition(float position) {
    _gliding.Stop();
    ScrollTo((1 - Clamp01(position)) * Range());
}

void ScrollView::Reveal(const RectTransform& element) {
    const auto depthOf = [&](float y) {
        return -content->GetTransform().InverseTransformPoint(element.GetTransform().TransformPoint({0, y, 0})).y;
    };
    const Rect rect = element.LocalRect();
    _gliding.Stop();
    // The lower bound puts the element's bottom edge at the viewport's bottom, the upper one its
    // top edge at the top. In a view 200 tall, an element from depth 300 to 350 turns offset 0
    // into 150 and 400 into 300, while 200 stays.
    ScrollTo(Clamp(Offset(), depthOf(rect.min.y) - Viewport().Size().y, depthOf(rect.max.y)));
}

void ScrollView::OnCreate() {
    content->onResized.Connect(this, &Widget::RequestLayout);
    Viewport().onResized.Connect(this, &Widget::RequestLayout);
    if (verticalScrollbar) {
        verticalScrollbar->onDragged.Connect(this, &ScrollView::SetVerticalPosition);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    _gliding.Stop();
    const auto from = Viewport().FromScreen(event.position - event.delta);
    const auto to = Viewport().FromScreen(event.position);
    const float seconds = Time::Delta(TimeBase::Real);
    if (from && to && seconds > 0) {
        const float step = to->y - from->y;
        ScrollTo(Offset() + step);
        // Blended over several frames, so that one uneven frame before the release does not decide
        // the glide.
        _speed = Lerp(_speed, step / seconds, Damping(kSpeedSharpness, seconds));
    }
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    if (IsActiveAndEnabled()) {
        _gliding = StartRoutine(Glide());
    }
}

bool ScrollView::OnWheel(float notches) {
    _gliding.Stop();
    ScrollTo(Offset() - notches * kUnitsPerWheelNotch);
    // True even at either end, as long as the content is taller than the view.
    return Range() > 0;
}

RectTransform& ScrollView::Viewport() const {
    return RectOf(content->GetTransform().Parent()->GetObject());
}

float ScrollView::Range() const {
    return std::max(content->Size().y - Viewport().Size().y, 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, Clamp(offset, 0.0f, Range())});
    if (verticalScrollbar) {
        verticalScrollbar->Show(Range() > 0 ? Viewport().Size().y / content->Size().y : 1, VerticalPosition());
    }
}

Routine ScrollView::Glide() {
    // Taking the speed leaves zero behind, so the next drag builds up its own.
    float speed = std::exchange(_speed, 0);
    while (std::abs(speed) > kSlowestGlide) {
        co_await NextFrame();
        const float seconds = Time::Delta(TimeBase::Real);
        ScrollTo(Offset() + speed * seconds);
        speed *= 1 - Damping(kGlideFriction, seconds);
    }
}

} // namespace Engine

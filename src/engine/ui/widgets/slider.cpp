/*
 * Keeps a value within its limits and shows it as a fill amount and a handle anchor. Taps and
 * drags both go through OnDrag, which turns the finger's place along the track into a value for
 * SetValue.
 */
#include "engine/ui/widgets/slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float old = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on past a limit raises nothing more.
    if (_value != old) {
        onValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN has no place in the order that clamping relies on, so it becomes the minimum.
    _value = std::isnan(value) ? _min : Clamp(value, _min, _max);
    Show();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValueWithoutNotify(_value);
}

bool Slider::AcceptsDrag(const PointerEvent& event) const {
    // An upright drag belongs to the scroll view that the slider may be in.
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    return IsInteractable() && travel.x >= travel.y;
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform& track = handle ? RectOf(handle->GetTransform().Parent()->GetObject()) : GetRect();
    if (const auto point = track.FromScreen(event.position); point && IsInteractable()) {
        const Rect span = track.LocalRect();
        const float value = Lerp(_min, _max, InverseLerp(span.min.x, span.max.x, point->x));
        // With limits 0 and 10, a finger a quarter of the way along gives 2.5, or 3 in whole
        // numbers.
        SetValue(wholeNumbers ? std::round(value) : value);
    }
}

void Slider::Show() {
    const float share = InverseLerp(_min, _max, _value);
    if (fill) {
        fill->fillAmount = share;
    }
    if (handle) {
        Region region = handle->GetRegion();
        region.anchorMin.x = region.anchorMax.x = share;
        handle->SetRegion(region);
    }
}

} // namespace Engine

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/widgets/control.h"

namespace Engine {

/// A number between two limits, set by tapping or dragging from left to right.
class Slider final : public Control {
public:
    /// Optional: its fill amount shows the value.
    Ref<Image> fill;
    /// Optional: travels across its parent, which is then also what the finger's position is measured against.
    Ref<RectTransform> handle;
    /// Makes the player's choices whole numbers.
    bool wholeNumbers = false;

    float Value() const { return _value; }
    /// The value is clamped.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// Clamps the value without raising `onValueChanged`.
    void SetRange(float min, float max);

    Signal<float> onValueChanged;

private:
    void OnEnable() override { Show(); }
    void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

    void Show();

    float _min = 0;
    float _max = 1;
    float _value = 0;
};

} // namespace Engine

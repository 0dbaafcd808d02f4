#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// One number, edited with a slider or by typing. A typed number may lie beyond the slider's range.
/// The builder connects the widgets to the three handlers, and calls `OnValueChange` once the fields are set.
class RangeInputField final : public Component {
public:
    Ref<Label> titleText;
    Ref<Slider> slider;
    Ref<InputField> inputField;
    std::string title;
    float initialValue = 0;
    float sliderMinValue = 0;
    float sliderMaxValue = 1;

    Signal<Ref<RangeInputField>> onRangeInputFieldChanged;

    float Value() const { return _value; }
    /// Shows the value in both widgets, and notifies nobody.
    void SetFields(float newValue);
    /// Applies the title, the range and the initial value.
    void OnValueChange();

    void OnSliderChanged(float value);
    /// Ignores a text that is not a finite number.
    void OnInputFieldChanged(const std::string& value);
    void OnResetButtonClick() { OnSliderChanged(initialValue); }

private:
    void OnStart() override { SetFields(initialValue); }

    float _value = 0;
};

} // namespace VeskStudio

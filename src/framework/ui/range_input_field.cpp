/*
 * Keeps a slider, a text field and one stored value in step. Both widgets' changes end in
 * `OnSliderChanged`, which updates everything through `SetFields` and then raises the signal once.
 */
#include "framework/ui/range_input_field.h"

#include <charconv>

namespace VeskStudio {
namespace {

std::optional<float> ParseNumber(std::string_view text) {
    // `std::from_chars` accepts neither leading spaces nor a plus, so " +2.5 " is cut to "2.5".
    // For a text of spaces alone the search gives `npos`, which `std::min` limits to the length.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Requiring the end of the text rejects "2.5x"; `std::isfinite` rejects "inf" and "nan", which
    // `std::from_chars` parses.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

void RangeInputField::SetFields(float newValue) {
    _value = newValue;
    slider->SetValueWithoutNotify(newValue);
    inputField->SetTextWithoutNotify(fmt::format("{}", newValue));
}

void RangeInputField::OnValueChange() {
    titleText->SetText(title);
    slider->SetRange(sliderMinValue, sliderMaxValue);
    SetFields(initialValue);
}

void RangeInputField::OnSliderChanged(float value) {
    SetFields(value);
    onRangeInputFieldChanged.Raise(this);
}

void RangeInputField::OnInputFieldChanged(const std::string& value) {
    if (const auto number = ParseNumber(value)) {
        OnSliderChanged(*number);
    }
}

} // namespace VeskStudio

#pragma once

#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK::Samples {

/// The text of a row: the label on its own object.
class RowLabel final : public Component {
public:
    std::string Text() const { return _label ? _label->Text() : ""; }
    void SetText(std::string text) { _label->SetText(std::move(text)); }

private:
    void OnCreate() override { _label = GetComponent<Label>(); }

    Ref<Label> _label;
};

/// One line of the demonstration's screen, which tries one service.
class Row final : public Component {
public:
    Ref<RowLabel> rowLabel;
    /// Only a row that takes a text has one.
    Ref<InputField> inputField;
    Ref<Button> button;

    Signal<Ref<Row>> onClick;

    void Click() { onClick.Raise(this); }
};

} // namespace TandrilSDK::Samples

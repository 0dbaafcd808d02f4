#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/widgets/control.h"

namespace Engine {

class Input;

/// One line of text to type in. A tap starts the editing; Enter, Escape or a touch elsewhere ends it.
class InputField final : public Control {
public:
    /// Shows the text; its style should have rich text off.
    Ref<Label> label;
    /// Optional: shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Optional: a child of the label, shown at the insertion point while editing.
    Ref<Graphic> caret;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    /// At every change, typed or set.
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { StopEditing(); }
    void OnPointerClick(const PointerEvent& event) override;

    Routine Edit();
    void ApplyKeys(const Input& input);
    void StopEditing();
    void Show();

    std::string _text;
    /// In bytes; always at the start of a character.
    std::size_t _insertAt = 0;
    bool _isEditing = false;
    Task _editing;
};

} // namespace Engine

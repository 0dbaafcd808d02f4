/*
 * Edits a line of UTF-8 text with a routine that runs from the tap until Enter, Escape or the loss
 * of focus. Each frame `ApplyKeys` changes `_text` and `_insertAt`, and `Show` brings label,
 * placeholder and caret up to date. `_insertAt` counts bytes, and the key handling moves it by
 * whole characters.
 */
#include "engine/ui/widgets/input_field.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"

namespace Engine {
namespace {

constexpr double kBlinkPeriod = 1;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Of the two bytes of
// "é", C3 starts a character and A9 does not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

// In "aé", 3 bytes long, this goes from 3 to 1. At 0 it stays there.
std::size_t CharacterBefore(std::string_view text, std::size_t at) {
    while (at > 0) {
        if (StartsCharacter(text[--at])) {
            break;
        }
    }
    return at;
}

std::size_t CharacterAfter(std::string_view text, std::size_t at) {
    if (at < text.size()) {
        ++at;
    }
    while (at < text.size() && !StartsCharacter(text[at])) {
        ++at;
    }
    return at;
}

/// The x at which the caret stands after `count` characters.
float CaretX(const Label& label, std::size_t count) {
    const std::vector<PlacedGlyph>& glyphs = label.Lines().glyphs;
    if (glyphs.empty()) {
        // An empty text has no glyph to stand at, so a space is laid out to learn where the first
        // one would go.
        return LayOutText(" ", label.Style(), label.GetRect().LocalRect()).glyphs.at(0).pen.x;
    }
    return count < glyphs.size() ? glyphs[count].pen.x : glyphs.back().pen.x + glyphs.back().advance;
}

} // namespace

void InputField::SetText(std::string text) {
    if (text != _text) {
        SetTextWithoutNotify(std::move(text));
        onValueChanged.Raise(_text);
    }
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        // Only a changed text moves the caret to its end; setting the same text again leaves it
        // alone.
        _insertAt = _text.size();
    }
    Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !_isEditing) {
        _editing = StartRoutine(Edit());
    }
}

Routine InputField::Edit() {
    Input& input = App::Current().Get<Input>();
    _isEditing = true;
    _insertAt = _text.size();
    EventSystem::Current()->SetSelectedObject(GetObject());
    input.SetTextEntry(true);
    do {
        // Runs before the first wait, so the field looks active at once. The conditions are
        // checked after the keys are applied, so text typed in the frame of the Enter key still
        // counts.
        Show();
        co_await NextFrame();
        ApplyKeys(input);
    } while (EventSystem::Current()->FocusedObject() == &GetObject() && !input.WasPressed(Key::Enter) &&
             !input.WasPressed(Key::Escape));
    StopEditing();
    // Hands over a copy, which stays the same if a listener changes the field's text.
    onEndEdit.Raise(std::string(_text));
}

void InputField::ApplyKeys(const Input& input) {
    std::string text = _text;
    text.insert(_insertAt, input.TypedText());
    std::size_t at = _insertAt + input.TypedText().size();
    if (input.WasTyped(Key::Backspace)) {
        // `at` moves to the start of the character and `end` keeps the old place, so all its bytes
        // go: for "aé" bytes 1 and 2.
        const std::size_t end = std::exchange(at, CharacterBefore(text, at));
        text.erase(at, end - at);
    } else if (input.WasTyped(Key::Delete)) {
        text.erase(at, CharacterAfter(text, at) - at);
    } else if (input.WasTyped(Key::Left)) {
        at = CharacterBefore(text, at);
    } else if (input.WasTyped(Key::Right)) {
        at = CharacterAfter(text, at);
    } else if (input.WasTyped(Key::Home)) {
        at = 0;
    } else if (input.WasTyped(Key::End)) {
        at = text.size();
    }

    // Both fields are stored before the signal is raised, so a text set by a listener is not
    // overwritten afterwards.
    _insertAt = at;
    if (std::exchange(_text, text) != text) {
        Guarded(this, [&] { onValueChanged.Raise(text); });
    }
}

void InputField::StopEditing() {
    // Makes a second call do nothing.
    if (!std::exchange(_isEditing, false)) {
        return;
    }
    _editing.Stop();
    App::Current().Get<Input>().SetTextEntry(false);
    EventSystem::Deselect(GetObject());
    Show();
}

void InputField::Show() {
    if (label) {
        label->SetText(_text);
    }
    if (placeholder) {
        placeholder->SetEnabled(_text.empty());
    }
    if (caret) {
        // The caret shows in the first half of each second of real time.
        caret->SetEnabled(_isEditing && std::fmod(Time::Now(TimeBase::Real), kBlinkPeriod) < kBlinkPeriod / 2);
    }
    if (caret && _isEditing) {
        // Glyphs are counted in characters, not bytes: `_insertAt` 3 in "aé" gives 2.
        const auto before = std::ranges::count_if(std::string_view(_text).substr(0, _insertAt), StartsCharacter);
        caret->GetTransform().SetLocalPosition({CaretX(*label, before), label->GetRect().LocalRect().Center().y, 0});
    }
}

} // namespace Engine

#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_source.h"
#include "engine/input/touch.h"

namespace Engine {

class App;

/// This frame's touches, mouse and keys: `app.Get<Input>()`.
///
/// The left mouse button also acts as a finger, so code that reads only `Touches()` works on a desktop too. However
/// quick a tap is, it shows as `Began` in one frame, where it landed, and as `Ended` in a later one.
class Input {
public:
    /// The finger id of the mouse's touch.
    static constexpr int kMouseFinger = -1;

    /// The host makes it before the first frame, so that no events pile up unread.
    explicit Input(App& app);

    bool HasTouchscreen() const;
    /// Oldest first. A touch is still listed in the frame in which it ends.
    std::span<const Touch> Touches() const { return _touches; }

    Vec2 MousePosition() const { return _mousePosition; }
    /// Wheel notches turned in this frame; y is positive away from the user.
    Vec2 MouseWheel() const { return _mouseWheel; }
    bool IsHeld(MouseButton button) const { return _mouse.held[Index(button)]; }
    bool WasPressed(MouseButton button) const { return _mouse.pressed[Index(button)]; }
    bool WasReleased(MouseButton button) const { return _mouse.released[Index(button)]; }

    bool IsHeld(Key key) const { return _keys.held[Index(key)]; }
    bool WasPressed(Key key) const { return _keys.pressed[Index(key)]; }
    bool WasReleased(Key key) const { return _keys.released[Index(key)]; }
    /// Pressed in this frame, or repeated by being held: what a text field's Backspace wants.
    bool WasTyped(Key key) const { return _typedKeys[Index(key)]; }

    /// The named buttons are "Jump" (Space), "Submit" (Enter) and "Cancel" (Escape). Any other name throws.
    static Key KeyOfButton(std::string_view name);

    /// The arrow keys and WASD as a direction no longer than 1, y up; zero during text entry.
    Vec2 KeyboardDirection() const;

    /// While on, typing yields `TypedText()`. A text field turns it on for as long as it has the focus.
    void SetTextEntry(bool enabled);
    bool IsTextEntryOn() const { return _textEntry; }
    /// The UTF-8 text typed in this frame.
    const std::string& TypedText() const { return _typedText; }

private:
    struct Switches {
        std::bitset<kKeyCount> held{};
        std::bitset<kKeyCount> pressed{};
        std::bitset<kKeyCount> released{};

        void Set(std::size_t index, bool down);
        void ReleaseAll();
    };

    static std::size_t Index(auto enumerator) { return static_cast<std::size_t>(enumerator); }

    void BeginFrame();
    void ForgetLastFrame();

    // Each answers false when the event has to wait for the next frame.
    bool Apply(const InputEvents::Finger& event);
    bool Apply(const InputEvents::MouseMove& event);
    bool Apply(const InputEvents::MouseClick& event);
    bool Apply(const InputEvents::MouseWheel& event);
    bool Apply(const InputEvents::KeyStroke& event);
    bool Apply(const InputEvents::Text& event);
    bool Apply(const InputEvents::Interrupted& event);

    IInputSource& _source;
    std::vector<InputEvent> _waiting;
    std::vector<Touch> _touches;
    Switches _mouse;
    Switches _keys;
    std::bitset<kKeyCount> _typedKeys;
    Vec2 _mousePosition{};
    Vec2 _mouseWheel{};
    std::string _typedText;
    bool _textEntry = false;
};

} // namespace Engine

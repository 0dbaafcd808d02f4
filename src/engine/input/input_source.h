#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A key, by its place on the keyboard: `W`, `A`, `S` and `D` form the same cluster on every layout.
enum class Key : std::uint8_t {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Home, End,
    Space, Enter, Escape, Tab, Backspace, Delete, Backquote,
    // clang-format on
};
inline constexpr int kKeyCount = static_cast<int>(Key::Backquote) + 1;

enum class MouseButton : std::uint8_t { Left, Right, Middle };

/// What a host reports. Positions are screen pixels from the bottom left corner.
namespace InputEvents {

struct Finger {
    enum class Action : std::uint8_t { Down, Move, Up, Cancel };
    int id = 0;
    Action action = Action::Down;
    Vec2 position{};
};

struct MouseMove {
    Vec2 position{};
};

struct MouseClick {
    MouseButton button = MouseButton::Left;
    bool down = true;
};

struct MouseWheel {
    Vec2 notches{};
};

/// A key that goes down while it is held is the keyboard's auto-repeat.
struct KeyStroke {
    Key key = Key::Space;
    bool down = true;
};

struct Text {
    std::string utf8;
};

/// The app stopped receiving input, so nothing that is held will ever be reported as released.
struct Interrupted {};

} // namespace InputEvents

using InputEvent =
    std::variant<InputEvents::Finger, InputEvents::MouseMove, InputEvents::MouseClick, InputEvents::MouseWheel,
                 InputEvents::KeyStroke, InputEvents::Text, InputEvents::Interrupted>;

/// The host's touchscreen, mouse and keyboard. Game code reads them through `Input`.
class IInputSource {
public:
    virtual ~IInputSource() = default;

    /// Hands over what happened since the last call, oldest first.
    virtual std::vector<InputEvent> TakeEvents() = 0;
    virtual bool HasTouchscreen() const = 0;
    /// Turns text entry, and with it a phone's on-screen keyboard, on or off.
    virtual void SetTextEntry(bool enabled) = 0;
};

} // namespace Engine

/*
 * Queues the engine's input events as SDL's arrive, until TakeEvents hands the whole queue over
 * and leaves it empty. Positions are converted on the way in from SDL's top-left origin to pixels
 * counted from the bottom left. Handle therefore needs the screen's size and scale as they are at
 * the time of the event. Keys, buttons and events without a counterpart are dropped.
 */
#include "host/desktop/sdl_input.h"

#include <limits>
#include <optional>
#include <utility>

namespace Host {
namespace {

using namespace Engine;
using namespace Engine::InputEvents;

// Scancodes name a key's place on the keyboard, not the letter that the layout gives it; typed
// characters come separately, as SDL_TEXTINPUT.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        // Needs Key::A to Key::Z to be consecutive, as SDL's codes are: the code for C lies 2
        // after A and gives Key::A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        default: return std::nullopt;
    }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

} // namespace

void SdlInput::Handle(const SDL_Event& event, Vec2 screenPixels, float pixelsPerPoint) {
    const auto moveMouse = [&](int x, int y) {
        // The mouse comes in window points. At 2 pixels to a point and a height of 800, the point
        // (100, 50) becomes the pixel (200, 700).
        const Vec2 fromTopLeft = Vec2(x, y) * pixelsPerPoint;
        _events.emplace_back(MouseMove{{fromTopLeft.x, screenPixels.y - fromTopLeft.y}});
    };
    switch (event.type) {
        case SDL_FINGERDOWN: HandleFinger(event.tfinger, Finger::Action::Down, screenPixels); break;
        case SDL_FINGERMOTION: HandleFinger(event.tfinger, Finger::Action::Move, screenPixels); break;
        case SDL_FINGERUP: HandleFinger(event.tfinger, Finger::Action::Up, screenPixels); break;
        case SDL_MOUSEMOTION: moveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: _events.emplace_back(MouseWheel{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_TEXTINPUT: _events.emplace_back(Text{event.text.text}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button)) {
                // The move goes first, so that the click falls where the button changed even if no
                // motion was reported before it.
                moveMouse(event.button.x, event.button.y);
                _events.emplace_back(MouseClick{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.scancode)) {
                _events.emplace_back(KeyStroke{*key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                _events.emplace_back(Interrupted{});
            }
            break;
        default: break;
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event, Finger::Action action, Vec2 screenPixels) {
    // A laptop's touchpad reports fingers too, but it drives the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    // Set only after touchpads have been turned away, or a laptop would count as having a
    // touchscreen.
    _touched = true;
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an int and is not
    // negative. Positions run from 0 to 1: (0.25, 0.25) on 800 by 600 becomes (200, 450).
    _events.emplace_back(Finger{.id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max()),
                                .action = action,
                                .position = Vec2(event.x, 1 - event.y) * screenPixels});
}

std::vector<InputEvent> SdlInput::TakeEvents() {
    return std::exchange(_events, {});
}

void SdlInput::SetTextEntry(bool enabled) {
    if (enabled) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

} // namespace Host

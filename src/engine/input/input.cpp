/*
 * Turns the host's events into one frame's state of touches, mouse, keys and typed text.
 * BeginFrame clears what lasts a single frame, appends the new events to _waiting and applies them
 * in order until an Apply overload answers false; that event and those behind it stay queued for
 * the next frame. An overload must therefore refuse before it changes anything, because it will
 * get the same event again.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/app.h"
#include "engine/core/time.h"

namespace Engine {

using namespace InputEvents;

Input::Input(App& app) : _source(app.Host<IInputSource>()) {
    app.On(Phase::Input, [this] { BeginFrame(); });
}

bool Input::HasTouchscreen() const {
    return _source.HasTouchscreen();
}

Key Input::KeyOfButton(std::string_view name) {
    if (name == "Jump") {
        return Key::Space;
    }
    if (name == "Submit") {
        return Key::Enter;
    }
    if (name == "Cancel") {
        return Key::Escape;
    }
    throw std::invalid_argument("No input button is named " + std::string(name));
}

Vec2 Input::KeyboardDirection() const {
    if (_textEntry) {
        return {};
    }
    const auto either = [this](Key arrow, Key letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.0f : 0.0f; };
    const Vec2 direction{either(Key::Right, Key::D) - either(Key::Left, Key::A),
                         either(Key::Up, Key::W) - either(Key::Down, Key::S)};
    return ClampLength(direction, 1);
}

void Input::SetTextEntry(bool enabled) {
    _textEntry = enabled;
    _source.SetTextEntry(enabled);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    std::ranges::move(_source.TakeEvents(), std::back_inserter(_waiting));
    auto next = _waiting.begin();
    while (next != _waiting.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    _waiting.erase(_waiting.begin(), next);
    // Runs after the events, so that touches which began in this frame get their time too.
    for (Touch& touch : _touches) {
        touch.deltaTime = Time::Delta(TimeBase::Real);
    }
}

void Input::ForgetLastFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    _mouse = {.held = _mouse.held};
    _keys = {.held = _keys.held};
    _typedKeys.reset();
    _mouseWheel = {};
    _typedText.clear();
}

bool Input::Apply(const Finger& event) {
    const auto touch = std::ranges::find(_touches, event.id, &Touch::fingerId);
    if (touch == _touches.end()) {
        // For an unknown finger anything but Down is dropped, such as mouse moves while the left
        // button is up.
        if (event.action == Finger::Action::Down) {
            _touches.push_back({.fingerId = event.id,
                                .type = event.id == kMouseFinger ? TouchType::Indirect : TouchType::Direct,
                                .position = event.position});
        }
        return true;
    }
    // Spreads a quick tap out: Down gives Began in the first frame, Up waits and gives Ended in
    // the second, and the third removes the touch. A new Down with the same id likewise waits
    // until the finished touch is gone.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) {
        return false;
    }
    touch->deltaPosition += event.position - touch->position;
    touch->position = touch->rawPosition = event.position;
    if (event.action == Finger::Action::Up) {
        touch->phase = TouchPhase::Ended;
    } else if (event.action == Finger::Action::Cancel) {
        touch->phase = TouchPhase::Canceled;
    } else if (touch->deltaPosition != Vec2{}) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

bool Input::Apply(const MouseMove& event) {
    // The finger goes first because it may have to wait; the mouse position then stays as it was,
    // too.
    if (!Apply(Finger{kMouseFinger, Finger::Action::Move, event.position})) {
        return false;
    }
    _mousePosition = event.position;
    return true;
}

bool Input::Apply(const MouseClick& event) {
    const Finger::Action action = event.down ? Finger::Action::Down : Finger::Action::Up;
    if (event.button == MouseButton::Left && !Apply(Finger{kMouseFinger, action, _mousePosition})) {
        return false;
    }
    _mouse.Set(Index(event.button), event.down);
    return true;
}

bool Input::Apply(const InputEvents::MouseWheel& event) {
    _mouseWheel += event.notches;
    return true;
}

bool Input::Apply(const KeyStroke& event) {
    // Strokes are spread over frames, so that a slow frame neither loses one nor reorders them and the text.
    if (event.down ? !_typedText.empty() || WasTyped(event.key) : WasPressed(event.key)) {
        return false;
    }
    // An auto-repeat finds the key already held, so it shows in _typedKeys but not as pressed.
    _keys.Set(Index(event.key), event.down);
    if (event.down) {
        _typedKeys.set(Index(event.key));
    }
    return true;
}

bool Input::Apply(const Text& event) {
    // Relies on the letters coming first in Key: the shift by 26 leaves the keys from Left
    // onwards. A letter's stroke can share a frame with its text, but text that follows a key such
    // as Backspace waits.
    const bool afterEditingKey = (_typedKeys >> (Index(Key::Z) + 1)).any();
    if (afterEditingKey) {
        return false;
    }
    if (_textEntry) {
        _typedText += event.utf8;
    }
    return true;
}

bool Input::Apply(const Interrupted& /*event*/) {
    // Waits so that a new touch is seen as Began for a frame before it is cancelled.
    if (std::ranges::find(_touches, TouchPhase::Began, &Touch::phase) != _touches.end()) {
        return false;
    }
    for (Touch& touch : _touches) {
        if (!touch.IsOver()) {
            touch.phase = TouchPhase::Canceled;
        }
    }
    _mouse.ReleaseAll();
    _keys.ReleaseAll();
    return true;
}

void Input::Switches::Set(std::size_t index, bool down) {
    if (held[index] != down) {
        held[index] = down;
        (down ? pressed : released).set(index);
    }
}

void Input::Switches::ReleaseAll() {
    // Has to come before the reset, which wipes the record of what was held.
    released |= held;
    held.reset();
}

} // namespace Engine

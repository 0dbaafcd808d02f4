/*
 * Turns finger movements into queued events, and remembers where each finger is down to tell a
 * press from a move.
 */
#include "host/headless/virtual_input.h"

#include <utility>

namespace Host {

using Engine::InputEvents::Finger;

void VirtualInput::Touch(Engine::Vec2 position, int finger) {
    // Asked before the position is stored, or every first touch would count as a move.
    Send(Finger{finger, IsTouching(finger) ? Finger::Action::Move : Finger::Action::Down, position});
    _fingers[finger] = position;
}

void VirtualInput::Lift(int finger) {
    // Taking the entry out yields the last position for the event.
    if (const auto lifted = _fingers.extract(finger)) {
        Send(Finger{finger, Finger::Action::Up, lifted.mapped()});
    }
}

void VirtualInput::Tap(Engine::Vec2 position, int finger) {
    Lift(finger);
    Touch(position, finger);
    Lift(finger);
}

void VirtualInput::Reset() {
    _events.clear();
    _fingers.clear();
}

std::vector<Engine::InputEvent> VirtualInput::TakeEvents() {
    return std::exchange(_events, {});
}

} // namespace Host

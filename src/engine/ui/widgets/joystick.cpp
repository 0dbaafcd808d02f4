/*
 * Turns one finger, or else the free keys, into a direction for others to read. OnFreeTouch claims
 * a finger and sets the centre. OnUpdate then looks that finger up among the current touches,
 * works out the direction and places base and knob through Show.
 */
#include "engine/ui/widgets/joystick.h"

#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/free_keys.h"

namespace Engine {

Ref<Joystick> Joystick::Find(std::string_view name) {
    for (const Ref<Joystick>& joystick : FindComponents<Joystick>(Inactive::Include)) {
        if (joystick->name == name) {
            return joystick;
        }
    }
    return {};
}

void Joystick::OnCreate() {
    FreeTouches& touches = App::Current().Get<FreeTouches>();
    touches.onBegan.Connect(this, &Joystick::OnFreeTouch);
    touches.onEnded.Connect(this, [this](int finger) {
        if (_finger == finger) {
            _finger.reset();
        }
    });
    Show(false, {});
}

void Joystick::OnUpdate() {
    const Input& input = App::Current().Get<Input>();
    const std::optional<Vec2> finger = FingerPosition(input);
    if (!finger) {
        // Letting go here frees the stick for the next touch, even when the end of the old one was
        // not heard.
        _finger.reset();
        _direction = FreeKeyDirection();
        Show(false, {});
        return;
    }
    const Vec2 tilt = ClampLength((*finger - _center) / radius, 1);
    // Within the radius this leaves the centre where it is; beyond it, the centre trails one
    // radius behind. With radius 60 and a finger 90 to the right, the tilt is 1 and the centre
    // moves 30.
    _center = *finger - tilt * radius;
    _direction = Length(tilt) < deadZone ? Vec2{0} : tilt;
    Show(true, tilt);
}

void Joystick::OnDisable() {
    _direction = {};
    Show(false, {});
}

void Joystick::OnFreeTouch(const PointerEvent& event) {
    if (!_finger && GetRect().ContainsScreenPoint(event.position)) {
        _finger = event.fingerId;
        _center = *GetRect().FromScreen(event.position);
    }
}

std::optional<Vec2> Joystick::FingerPosition(const Input& input) const {
    for (const Touch& touch : input.Touches()) {
        // An empty _finger equals no id, so nothing is found while nobody holds the stick.
        if (touch.fingerId == _finger) {
            return GetRect().FromScreen(touch.position);
        }
    }
    return std::nullopt;
}

void Joystick::Show(bool isHeld, Vec2 tilt) {
    if (base) {
        base->GetObject().SetActive(isHeld);
        base->SetLocalPosition({_center, 0});
    }
    if (knob) {
        knob->SetLocalPosition({tilt * radius, 0});
    }
}

} // namespace Engine

#pragma once

#include "engine/ui/widgets/joystick.h"
#include "framework/events/base_event.h"
#include "framework/singleton/singleton.h"

namespace VeskStudio {

/// Holds the movement joystick, and turns the first touch of a level into the event that starts it.
class InputManager final : public Singleton<InputManager> {
public:
    Ref<VoidEvent> onFirstTouch;
    /// When unset, the joystick named "Movement".
    Ref<Joystick> joystick;
    bool didFirstTouch = false;

    bool IsJoystickMoving() const { return joystick && joystick->Direction() != Vec2{0, 0}; }
    void SetJoystickActive(bool state) const;

    /// For the UI's touch area. Raises `onFirstTouch` once a level, and never while a UI element is selected.
    void OnFirstTouch();
    void OnLevelLoad() { didFirstTouch = false; }

private:
    void OnCreate() override;
};

} // namespace VeskStudio

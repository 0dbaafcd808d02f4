/*
 * Finds the movement joystick when the scene sets none, and lets one touch per level through as
 * the start event.
 */
#include "framework/managers/input_manager.h"

#include "engine/ui/events/event_system.h"

namespace VeskStudio {

void InputManager::OnCreate() {
    Singleton::OnCreate();
    if (!joystick) {
        joystick = Joystick::Find("Movement");
    }
}

void InputManager::SetJoystickActive(bool state) const {
    if (joystick && (state || joystick->IsActiveAndEnabled())) {
        joystick->SetEnabled(state);
    }
}

void InputManager::OnFirstTouch() {
    if (!didFirstTouch && !EventSystem::IsUiElementSelected()) {
        // Set before raising, so a handler that calls back in here cannot raise the event twice.
        didFirstTouch = true;
        onFirstTouch->Raise();
    }
}

} // namespace VeskStudio

/*
 * Raises one signal for either of two things: a free touch that lands in the rectangle, or a free
 * direction key.
 */
#include "engine/ui/events/touch_area.h"

#include "engine/core/app.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/free_keys.h"

namespace Engine {

void TouchArea::OnCreate() {
    App::Current().Get<FreeTouches>().onBegan.Connect(this, [this](const PointerEvent& event) {
        if (IsActiveAndEnabled() && GetRect().ContainsScreenPoint(event.position)) {
            onTouched.Raise();
        }
    });
}

void TouchArea::OnUpdate() {
    const Vec2 keys = FreeKeyDirection();
    // The last direction is stored each time, so a held key raises once and a release not at all.
    if (std::exchange(_keys, keys) != keys && keys != Vec2{0}) {
        onTouched.Raise();
    }
}

} // namespace Engine

#include "engine/ui/events/touch_area.h"

#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/ui/events/canvas_raycaster.h"
#include "engine/ui/events/event_system.h"

namespace Engine {

void TouchArea::OnCreate() {
    App::Current().Get<FreeTouches>().onBegan.Connect(this, [this](const PointerEvent& event) {
        if (IsActiveAndEnabled() && GetRect().ContainsScreenPoint(event.position)) {
            onTouched.Raise();
        }
    });
}

void TouchArea::OnUpdate() {
    const Vec2 keys = App::Current().Get<Input>().KeyboardDirection();
    if (std::exchange(_keys, keys) != keys && keys != Vec2{0} && !IsCovered()) {
        onTouched.Raise();
    }
}

bool TouchArea::IsCovered() const {
    // Only a backdrop reaches into the very corner.
    return static_cast<bool>(UiElementAt(GetRect().ScreenRect().min + 1.0f));
}

} // namespace Engine

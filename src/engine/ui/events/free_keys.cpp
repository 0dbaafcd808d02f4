#include "engine/ui/events/free_keys.h"

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/events/canvas_raycaster.h"

namespace Engine {
namespace {

bool IsScreenCovered() {
    // A button in the world may drift into one corner, but only a backdrop reaches into two opposite ones.
    return UiElementAt(Vec2{1}) && UiElementAt(App::Current().Host<IScreen>().Size() - 1.0f);
}

} // namespace

Vec2 FreeKeyDirection() {
    const Vec2 keys = App::Current().Get<Input>().KeyboardDirection();
    return keys == Vec2{0} || IsScreenCovered() ? Vec2{0} : keys;
}

} // namespace Engine

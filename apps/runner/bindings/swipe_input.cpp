/*
 * Adds up keys and the first touch into one swipe for each frame, unless a UI element is selected.
 */
#include "apps/runner/bindings/swipe_input.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/free_keys.h"
#include "game_shell/levels/level_manager.h"

namespace Game {
namespace {

constexpr float kKeyScreensPerSecond = 1.1f;

} // namespace

void SwipeInput::OnUpdate() {
    if (!LevelManager::Instance()->IsLevelRunning() || EventSystem::IsUiElementSelected()) {
        return;
    }
    const Input& input = App::Current().Get<Input>();
    Vec2 swipe = FreeKeyDirection() * (kKeyScreensPerSecond * Time::Delta());
    if (!input.Touches().empty()) {
        const Vec2 screen = App::Current().Host<IScreen>().Size();
        // On a 1080 by 1920 screen, 108 pixels make 0.1. The lower bound of 1 prevents a division
        // by zero.
        swipe += input.Touches().front().deltaPosition / std::max(1.0f, std::min(screen.x, screen.y));
    }
    onSwipe.Raise(swipe);
}

} // namespace Game

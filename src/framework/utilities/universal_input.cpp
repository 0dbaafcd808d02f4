/*
 * Answers touch and button queries from the app's Input. With a touchscreen its touches are passed
 * on; without one, Touches asks the app's SimulateTouchWithMouse, which makes at most one touch
 * from the left button and the mouse's movement. TouchCount and GetTouch build on Touches, so they
 * follow the same choice.
 */
#include "framework/utilities/universal_input.h"

namespace VeskStudio {
namespace {

constexpr double kSampleSeconds = 0.01;
// Compared with a squared length, so the limit is 0.1 pixels: a move of 0.05 squares to 0.0025 and
// counts as stationary.
constexpr float kStationarySquaredPixels = 0.01f;

const Input& GetInput() {
    return App::Current().Get<Input>();
}

std::optional<TouchPhase> MousePhase(Vec2 delta) {
    const Input& input = GetInput();
    // Tested before the hold, because a button that has just gone down may also read as held, and
    // the touch has to begin first.
    if (input.WasPressed(MouseButton::Left)) {
        return TouchPhase::Began;
    }
    if (input.IsHeld(MouseButton::Left)) {
        return glm::dot(delta, delta) < kStationarySquaredPixels ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return input.WasReleased(MouseButton::Left) ? std::optional(TouchPhase::Ended) : std::nullopt;
}

} // namespace

const std::optional<Touch>& SimulateTouchWithMouse::FakeTouch() {
    const double now = Time::Now(TimeBase::Real);
    // The first call gets past this because _lastUpdateTime starts at minus infinity. An early
    // return leaves _prevMousePos alone, so the next delta covers all the movement since the last
    // sample.
    if (now - _lastUpdateTime < kSampleSeconds) {
        return _fakeTouch;
    }
    _lastUpdateTime = now;
    const Vec2 position = GetInput().MousePosition();
    // The position is stored even when no touch results, so a press does not start with the
    // distance travelled since the previous touch. The very first sample measures from (0, 0).
    const Vec2 delta = position - std::exchange(_prevMousePos, position);

    _fakeTouch.reset();
    if (const auto phase = MousePhase(delta)) {
        _fakeTouch = Touch{.phase = *phase,
                           .type = TouchType::Indirect,
                           .position = position,
                           .deltaPosition = delta,
                           .deltaTime = Time::Delta(TimeBase::Real)};
    }
    return _fakeTouch;
}

namespace UniversalInput {

bool TouchSupported() {
    return GetInput().HasTouchscreen();
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

Touch GetTouch(int index) {
    return Touches().at(TouchSupported() ? index : 0);
}

std::vector<Touch> Touches() {
    if (TouchSupported()) {
        return {GetInput().Touches().begin(), GetInput().Touches().end()};
    }
    const auto& touch = App::Current().Get<SimulateTouchWithMouse>().FakeTouch();
    return touch ? std::vector{*touch} : std::vector<Touch>{};
}

bool GetButton(std::string_view name) {
    return GetInput().IsHeld(Input::KeyOfButton(name));
}

bool GetButtonDown(std::string_view name) {
    return GetInput().WasPressed(Input::KeyOfButton(name));
}

bool GetButtonUp(std::string_view name) {
    return GetInput().WasReleased(Input::KeyOfButton(name));
}

bool GetMouseButton(MouseButton button) {
    return GetInput().IsHeld(button);
}

bool GetMouseButtonDown(MouseButton button) {
    return GetInput().WasPressed(button);
}

bool GetMouseButtonUp(MouseButton button) {
    return GetInput().WasReleased(button);
}

} // namespace UniversalInput
} // namespace VeskStudio

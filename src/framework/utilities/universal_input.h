#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// The mouse's primary button as one touch: `app.Get<SimulateTouchWithMouse>()`.
class SimulateTouchWithMouse {
public:
    /// Nothing while the button is up. Reads within 0.01 s of real time of each other give the same answer.
    const std::optional<Touch>& FakeTouch();

private:
    double _lastUpdateTime = -HUGE_VAL;
    Vec2 _prevMousePos{0, 0};
    std::optional<Touch> _fakeTouch;
};

/// The touches of a touchscreen or, where there is none, the one that the mouse simulates.
namespace UniversalInput {

bool TouchSupported();
int TouchCount();
/// Throws when there is no such touch. The simulated touch answers to any index.
Touch GetTouch(int index);
std::vector<Touch> Touches();

bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);

} // namespace UniversalInput
} // namespace VeskStudio

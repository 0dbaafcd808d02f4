#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/events/pointer_handler.h"
#include "engine/ui/widget.h"

namespace Engine {

class Input;

/// A stick that appears under a finger that comes down in its rectangle where no UI element is. The arrow keys and
/// WASD tilt it too, unless a dialog is open. While disabled it is hidden and reads zero; a finger that stayed down
/// goes on when it is enabled.
class Joystick final : public Widget {
public:
    /// Ahead of whoever reads it.
    static constexpr int kExecutionOrder = -1000;

    /// The joystick of that name in any scene, enabled or not; empty when there is none.
    static Ref<Joystick> Find(std::string_view name);

    std::string name;
    /// The travel of a full tilt, in canvas units. A finger that goes further pulls the stick along.
    float radius = 60;
    /// Less tilt than this reads as none.
    float deadZone = 0.08f;
    /// Optional: a child that is shown where the stick is while a finger holds it, and that child's knob.
    Ref<Transform> base;
    Ref<Transform> knob;

    /// No longer than 1; y is up the screen.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnFreeTouch(const PointerEvent& event);
    /// Where the holding finger is; empty when it has gone.
    std::optional<Vec2> FingerPosition(const Input& input) const;
    void Show(bool isHeld, Vec2 tilt);

    std::optional<int> _finger;
    Vec2 _center{0};
    Vec2 _direction{0};
};

} // namespace Engine

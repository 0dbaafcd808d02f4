#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "host/headless/virtual_input.h"

namespace Engine {
class Button;
class Joystick;
} // namespace Engine

namespace Playtest {

/// One finger on the running app's screen, and the things a player does with it. The finger stays as it is until it is
/// told otherwise.
class Hands {
public:
    /// The pause after a tap, in which the app answers it.
    static constexpr float kTapSeconds = 0.3f;

    explicit Hands(Host::VirtualInput& input) : _input(input) {}

    /// Whether the game takes "up" on the joystick as the way the camera looks, rather than as the world's +z.
    bool joystickFollowsCamera = true;

    Engine::Vec2 ScreenSize() const;
    /// Puts the finger down, or moves it there.
    void Touch(Engine::Vec2 screenPoint);
    /// Also lets go of the joystick.
    void Lift();
    bool IsTouching() const { return _input.IsTouching(); }

    /// The bot is not asked to act for this much real time.
    void Wait(float seconds);
    bool IsWaiting() const;

    void Tap(Engine::Vec2 screenPoint);
    /// Taps where the main camera shows the point. False, without a tap, when it is off screen or under the UI.
    bool TapInWorld(Engine::Vec3 point);
    /// False, without a tap, when the button is gone, hidden, covered or not interactable.
    bool TapButton(Engine::Ref<Engine::Button> button);
    /// The same for the first tappable button whose path is, or ends in, that name: "Close", "Settings/Close".
    bool TapButton(std::string_view name);
    /// The middles of all buttons that can be tapped now.
    std::vector<Engine::Vec2> TappableButtons() const;

    /// Holds the joystick at a tilt no longer than 1, y up the screen. Taking hold of it costs a frame, and nothing
    /// happens while the app has no joystick or the UI covers it.
    void Steer(Engine::Vec2 tilt);
    /// Tilts the joystick so that the avatar walks that way in the world; a length below 1 walks slower.
    void SteerInWorld(Engine::Vec3 direction);
    /// One frame of walking the avatar to `goal` along the navigation mesh, or straight where there is none. Answers
    /// true, and lets go of the joystick, once it is within `tolerance` of the goal or can get no nearer.
    bool WalkTo(const Engine::Transform& avatar, Engine::Vec3 goal, float tolerance = 0.25f);

private:
    void GrabJoystick();

    Host::VirtualInput& _input;
    double _waitUntil = 0;
    Engine::Ref<Engine::Joystick> _joystick;
    /// Where the finger came down, while it holds the joystick.
    std::optional<Engine::Vec2> _stickCenter;
};

} // namespace Playtest

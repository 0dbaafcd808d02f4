/*
 * Turns what a player wants to do into touches of one virtual finger. Taps are checked against the
 * UI first, so that they reach the button or the spot in the world they are meant for. Walking
 * goes from a path on the navigation mesh to a direction in the world, then to a tilt of the
 * joystick, and last to a point on the screen. The finger either holds the joystick or is free,
 * and _stickCenter is set only while it holds it.
 */
#include "tools/playtest/hands.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/canvas_raycaster.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/joystick.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Where a thumb might rest, as shares of the joystick's area, in order of preference.
constexpr Vec2 kGrips[] = {{0.5f, 0.25f}, {0.3f, 0.4f}, {0.7f, 0.4f}, {0.5f, 0.6f}};
/// The avatar eases off inside this distance of its goal, so that long frames do not carry it past.
constexpr float kSlowingDistance = 0.6f;
constexpr float kSlowestTilt = 0.3f;
/// A corner this near counts as rounded.
constexpr float kCornerRadius = 0.2f;

Vec2 Screen() {
    return App::Current().Host<IScreen>().Size();
}

bool IsOnScreen(Vec2 point) {
    // Clamping leaves a point unchanged only if it lies on the screen, edges included.
    return glm::clamp(point, Vec2{0}, Screen()) == point;
}

std::optional<Vec2> TapPointOf(const Ref<Button>& button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) {
        return std::nullopt;
    }
    const Vec2 middle = button->GetRect().ScreenRect().Center();
    const Ref<Object> hit = IsOnScreen(middle) ? UiElementAt(middle) : nullptr;
    // The topmost element may be a label or an icon inside the button, so its nearest button
    // upwards is compared.
    return hit && hit->GetComponentInParent<Button>() == button ? std::optional(middle) : std::nullopt;
}

} // namespace

Vec2 Hands::ScreenSize() const {
    return Screen();
}

void Hands::Touch(Vec2 screenPoint) {
    // A free touch gives up the joystick, so the next Steer has to take hold of it again.
    _stickCenter.reset();
    _input.Touch(screenPoint);
}

void Hands::Lift() {
    _stickCenter.reset();
    _input.Lift();
}

void Hands::Wait(float seconds) {
    // Runs on real time, not game time. A new wait replaces the current one, even when it ends
    // sooner.
    _waitUntil = Time::Now(TimeBase::Real) + seconds;
}

bool Hands::IsWaiting() const {
    return Time::Now(TimeBase::Real) < _waitUntil;
}

void Hands::Tap(Vec2 screenPoint) {
    Lift();
    _input.Tap(screenPoint);
    Wait(kTapSeconds);
}

bool Hands::TapInWorld(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the zero vector stands in, and its z of 0 is refused below just like a
    // point behind the camera.
    const Vec3 seen = camera ? camera->WorldToScreenPoint(point) : kZero;
    if (seen.z <= 0 || !IsOnScreen(seen) || UiElementAt(seen)) {
        return false;
    }
    Tap(seen);
    return true;
}

bool Hands::TapButton(Ref<Button> button) {
    const std::optional<Vec2> point = TapPointOf(button);
    if (point) {
        Tap(*point);
    }
    return point.has_value();
}

bool Hands::TapButton(std::string_view name) {
    return std::ranges::any_of(FindComponents<Button>(), [&](const Ref<Button>& button) {
        // The slash in front of both makes only whole names match: "Close" fits "Settings/Close"
        // but not "Settings/AutoClose". The search ends at the first button that could really be
        // tapped.
        return ('/' + button->GetObject().Path()).ends_with('/' + std::string(name)) && TapButton(button);
    });
}

std::vector<Vec2> Hands::TappableButtons() const {
    std::vector<Vec2> points;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (const auto point = TapPointOf(button)) {
            points.push_back(*point);
        }
    }
    return points;
}

void Hands::Steer(Vec2 tilt) {
    if (!_stickCenter || !_joystick) {
        GrabJoystick();
        return;
    }
    // Converts the joystick's radius to screen size: a radius of 100 at scale 0.5 puts the finger
    // 50 from the center at full tilt.
    const float travel = _joystick->radius * _joystick->GetTransform().WorldScale().x;
    _input.Touch(*_stickCenter + ClampLength(tilt, 1) * travel);
}

void Hands::SteerInWorld(Vec3 direction) {
    const Ref<Camera> camera = joystickFollowsCamera ? Camera::Main() : nullptr;
    // From the camera's right, which still lies on the ground when it looks straight down.
    const Vec3 right = camera ? Normalized(Flat(camera->GetTransform().Right())) : kRight;
    // A quarter turn of the right vector on the ground: (1, 0, 0) gives (0, 0, 1).
    const Vec3 ahead{-right.z, 0, right.x};
    Steer({glm::dot(direction, right), glm::dot(direction, ahead)});
}

bool Hands::WalkTo(const Transform& avatar, Vec3 goal, float tolerance) {
    const Vec3 from = avatar.Position();
    std::vector<Vec3> corners = Navigation::FindPath(from, goal).corners;
    // Without a usable path the avatar heads straight for the goal, or for the only corner there
    // is.
    if (corners.size() < 2) {
        corners = {from, corners.empty() ? goal : corners.front()};
    }
    const auto distanceTo = [from](Vec3 point) { return Length(Flat(point - from)); };
    // The path may end short of a goal that cannot be reached. Arriving at its last corner then
    // counts as well, or the avatar would push on forever.
    const float left = std::min(distanceTo(goal), distanceTo(corners.back()));
    if (left <= tolerance) {
        Lift();
        return true;
    }
    // Skips the start and corners already rounded. The search stops before the last corner, so
    // when nothing matches, the result is that corner and not the end of the list.
    const Vec3 next = *std::find_if(corners.begin() + 1, corners.end() - 1,
                                    [&](Vec3 corner) { return distanceTo(corner) > kCornerRadius; });
    // At 0.3 from the goal the tilt is 0.5. At 0.06 it would be 0.1, but it is raised to 0.3 so
    // that the avatar keeps moving.
    SteerInWorld(Normalized(Flat(next - from)) * Clamp(left / kSlowingDistance, kSlowestTilt, 1.0f));
    return false;
}

void Hands::GrabJoystick() {
    Lift();
    if (!_joystick) {
        _joystick = FindComponent<Joystick>();
    }
    if (!_joystick) {
        return;
    }
    const Rect area = _joystick->GetRect().ScreenRect();
    // Takes the first grip that no UI element covers. If all are covered, the finger stays up and
    // the next Steer tries again.
    for (const Vec2 grip : kGrips) {
        if (const Vec2 point = area.min + grip * area.Size(); !UiElementAt(point)) {
            _input.Touch(point);
            _stickCenter = point;
            return;
        }
    }
}

} // namespace Playtest

/*
 * Pulses a HUD icon, and converts its place on the screen to a point in the main camera's space.
 */
#include "game_shell/ui/hud_icon.h"

#include "engine/camera/camera.h"
#include "engine/tween/tweens.h"

namespace Game {
namespace {

constexpr float kTargetDepth = 10;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseUpSeconds = 0.15f;
constexpr float kPulseDownSeconds = 0.1f;

} // namespace

void PulseIcon(Ref<Transform> icon) {
    // An interrupted pulse may leave any scale, but the new one still ends at 1, after 0.25
    // seconds in all.
    KillTweens(icon);
    Sequence(icon).Append(ScaleTo(icon, kPulseScale, kPulseUpSeconds)).Append(ScaleTo(icon, 1, kPulseDownSeconds));
}

Vec3 PointBehindIcon(const Transform& icon) {
    const auto camera = Camera::Main();
    // The icon's position is taken as screen pixels, and the point lies 10 units in front of the
    // camera.
    const Vec3 point = camera->ScreenToWorldPoint({Vec2{icon.Position()}, kTargetDepth});
    return camera->GetTransform().InverseTransformPoint(point);
}

} // namespace Game

/*
 * Moves objects by tweening their scale or rotation. A press shrinks a control and a release
 * springs it back, each killing the tween before it so that two never pull at the same scale. A
 * flourish instead builds one tween from its kind.
 */
#include "apps/common/theme/motion.h"

#include "engine/tween/tweens.h"
#include "engine/ui/widgets/control.h"

namespace Game::Theme {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.2f;

} // namespace

void PressBounce::OnPointerDown(const PointerEvent&) {
    if (GetComponent<Control>()->IsInteractable()) {
        _bounce.Kill();
        _bounce = ScaleTo(GetTransform(), kPressedScale, kPressSeconds).InRealTime();
    }
}

void PressBounce::Release() {
    _bounce.Kill();
    _bounce = ScaleTo(GetTransform(), 1, kReleaseSeconds).With(Ease::OutBack).InRealTime();
}

// A killed tween no longer brings the scale back, so an object hidden in mid-press has to be reset
// here.
void PressBounce::OnDisable() {
    _bounce.Kill();
    GetTransform().SetLocalScale(1);
}

Tween Flourish::Start() {
    Transform& transform = GetTransform();
    const auto turn = [&transform](float degrees) { transform.SetLocalEulerAngles({0, 0, degrees}); };
    switch (_kind) {
        case Kind::PopIn: return ScaleTo(transform, 1, 0.32f).From(_delay > 0 ? 0.0f : 0.6f).With(Ease::OutBack);
        case Kind::Pulse:
            return ScaleTo(transform, 1.07f, 0.6f).From(1.0f).With(Ease::InOutSine).BackAndForth().Forever();
        // One turn takes 24 seconds. As -360 and 0 degrees look the same, the repeat shows no
        // jump.
        case Kind::Spin: return TweenValue(this, 0, -360, 24, turn).With(Ease::Linear).Forever();
        case Kind::Sway: return TweenValue(this, -5, 5, 0.9f, turn).With(Ease::InOutSine).BackAndForth().Forever();
    }
    return {};
}

} // namespace Game::Theme

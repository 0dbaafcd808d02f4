/*
 * Moves its object, and the field of view of a `Camera` beside it, to the pose of the live virtual
 * camera. `Step` is given the camera to show, starts a blend when that differs from the live one,
 * and mixes the two poses until the time is up. A brain joins the app's `CameraRig` when enabled
 * and leaves it when disabled.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/app.h"

namespace Engine {
namespace {

CameraRig& Rig() {
    return App::Current().Get<CameraRig>();
}

/// Blending the angles one by one keeps the horizon level, which the shortest turn does not.
Quat TurnLevel(Quat from, Quat to, float share) {
    const Vec3 start = ToEuler(from);
    const Vec3 end = ToEuler(to);
    // From 350 to 10 degrees this turns on by 20, not back by 340.
    const Vec3 turn(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
    return Euler(start + turn * share);
}

CameraPose Between(const CameraPose& from, const CameraPose& to, float share) {
    return {Lerp(from.position, to.position, share), TurnLevel(from.rotation, to.rotation, share),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

} // namespace

float CameraBlend::Evaluate(float progress) const {
    const float t = Clamp01(progress);
    switch (style) {
        case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
        case BlendStyle::EaseIn: return t * t;
        case BlendStyle::EaseOut: return t * (2 - t);
        case BlendStyle::Linear: return t;
        case BlendStyle::Cut: break;
    }
    return 1.0f;
}

void CameraBrain::OnEnable() {
    _live = nullptr;
    _hasPose = _hasShownAFrame = false;
    Rig().Add(*this);
    Rig().Step(0.0f);
}

void CameraBrain::OnStart() {
    Rig().Step(0.0f);
}

void CameraBrain::OnDisable() {
    Rig().Remove(*this);
}

bool CameraBrain::Shows(const VirtualCamera& camera) const {
    return _hasShownAFrame && (_live.Get() == &camera || (IsBlending() && _outgoing.Get() == &camera));
}

void CameraBrain::Step(Ref<VirtualCamera> top, float seconds) {
    if (!top) {
        // The view stays where it is, and the next camera counts as a change even if it is the
        // same one.
        _live = nullptr;
        return;
    }
    if (top != _live) {
        BeginBlendTo(top);
    }
    _elapsed += seconds;
    _shown = top->Pose();
    if (IsBlending()) {
        // Without an outgoing camera `_from` stays as it was: that camera's last pose, or the view
        // at which an earlier blend was interrupted.
        _from = _outgoing ? _outgoing->Pose() : _from;
        _shown = Between(_from, _shown, _blend.Evaluate(_elapsed / _blend.seconds));
    }
    _hasPose = true;

    GetTransform().SetPositionAndRotation(_shown.position, _shown.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->fieldOfView = _shown.fieldOfView;
    }
}

void CameraBrain::BeginBlendTo(Ref<VirtualCamera> next) {
    // This must come before `_blend` and `_elapsed` change, as `IsBlending` asks about the old
    // blend here.
    _outgoing = IsBlending() ? nullptr : _live;
    _from = _shown;
    _live = next;
    _blend = defaultBlend;
    _elapsed = 0.0f;
    if (!_hasPose || !_hasShownAFrame || _blend.style == BlendStyle::Cut) {
        // With zero seconds `IsBlending` is false at once, so the step shows the new pose unmixed.
        _blend.seconds = 0.0f;
    }
}

} // namespace Engine

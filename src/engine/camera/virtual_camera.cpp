/*
 * Places a virtual camera by its targets and works out the pose that a real one should take.
 * Enabling snaps it to its target before the rig learns of it; from then on the rig's step calls
 * `Track`. Noise is added only in `Pose`, so the shake never gets into the transform or the
 * smoothing.
 */
#include "engine/camera/virtual_camera.h"

#include <utility>

#include "engine/camera/camera_rig.h"
#include "engine/core/app.h"

namespace Engine {
namespace {

constexpr float kNoiseMetres = 0.03f;
constexpr float kNoiseDegrees = 0.25f;
constexpr double kNoiseHertz = 3.0;

/// Three values in -1..1 that wander without an evident rhythm.
Vec3 Wander(double phase) {
    const auto wave = [phase](double slow, double fast) {
        // The weights add up to 1, which keeps the sum within -1..1.
        return static_cast<float>(0.65 * std::sin(phase * slow + fast) + 0.35 * std::sin(phase * fast));
    };
    return {wave(1.0, 2.31), wave(1.17, 1.93), wave(0.83, 2.71)};
}

} // namespace

void VirtualCamera::SetPriority(int priority) {
    // While disabled it only stores the number, since `OnEnable` puts it in the rig anyway.
    if (std::exchange(_priority, priority) != priority && IsActiveAndEnabled()) {
        App::Current().Get<CameraRig>().PutFirstAmongEquals(*this);
    }
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose{GetTransform().Position(), GetTransform().Rotation(), fieldOfView};
    if (noise.amplitudeGain != 0.0f) {
        pose.position += pose.rotation * Wander(_noisePhase) * (kNoiseMetres * noise.amplitudeGain);
        // The negated phase makes the turning differ from the shift.
        pose.rotation *= Euler(Wander(-_noisePhase) * (kNoiseDegrees * noise.amplitudeGain));
    }
    return pose;
}

void VirtualCamera::OnEnable() {
    Track(0.0f, false);
    App::Current().Get<CameraRig>().PutFirstAmongEquals(*this);
}

void VirtualCamera::OnDisable() {
    App::Current().Get<CameraRig>().Remove(*this);
}

void VirtualCamera::Track(float seconds, bool smoothly) {
    // The phase is summed up, not computed from the time, so a new `frequencyGain` changes the
    // pace without a jump.
    _noisePhase += seconds * noise.frequencyGain * kNoiseHertz * 2 * kPi;
    if (follow) {
        if (smoothly && _wasFollowing && followSmoothTime > 0.0f) {
            _followed = SmoothDamp(_followed, follow->Position(), _velocity, followSmoothTime, seconds);
        } else {
            // Also taken on the first step with a target, so that it does not glide in from an old
            // `_followed` with an old speed.
            _followed = follow->Position();
            _velocity = kZero;
        }
        GetTransform().SetPosition(_followed + followOffset);
    }
    _wasFollowing = static_cast<bool>(follow);
    if (lookAt) {
        // Aiming at the lagging point keeps the view from swivelling as the target starts and stops.
        GetTransform().LookAt((lookAt == follow ? _followed : lookAt->Position()) + aimOffset);
    }
}

} // namespace Engine

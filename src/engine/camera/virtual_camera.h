#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Where a camera stands and how much it sees.
struct CameraPose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    float fieldOfView = 60.0f;
};

/// Shakes the picture, never the virtual camera's own transform.
struct CameraNoise {
    /// 0 is still; at 1 the picture moves by a few centimetres and a quarter of a degree.
    float amplitudeGain = 0.0f;
    /// At 1 it sways about three times a second.
    float frequencyGain = 1.0f;
};

/// One possible view of the scene. Of those active and enabled, the one with the highest priority is live (among
/// equals, the one raised or enabled last), and the `CameraBrain` takes the real camera there. The rig moves this
/// object after the late updates, live or not, so what hangs under it travels with the view.
class VirtualCamera final : public Component {
public:
    static constexpr int kExecutionOrder = -2900;

    /// With one, it stands at the target's position plus `followOffset` (in world axes); without, where it was put.
    Ref<Transform> follow;
    Vec3 followOffset{0.0f, 10.0f, -10.0f};
    /// About how many seconds it lags behind the followed target while it is in view.
    float followSmoothTime = 0.0f;
    /// With one, it turns to the target's position plus `aimOffset` (in world axes); without, it keeps its rotation.
    Ref<Transform> lookAt;
    Vec3 aimOffset = kZero;
    float fieldOfView = 60.0f;
    CameraNoise noise;

    int Priority() const { return _priority; }
    /// Setting the priority that it already has changes nothing.
    void SetPriority(int priority);

    /// What the real camera shows while this one is live, noise included.
    CameraPose Pose() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;

    /// Moves it after its targets; without `smoothly` it leaves no lag.
    void Track(float seconds, bool smoothly);

    int _priority = 10;
    Vec3 _followed = kZero;
    Vec3 _velocity = kZero;
    bool _wasFollowing = false;
    double _noisePhase = 0.0;
};

} // namespace Engine

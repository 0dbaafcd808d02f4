#pragma once

#include "engine/camera/virtual_camera.h"
#include "framework/singleton/singleton.h"
#include "game_shell/prelude.h"

namespace Game {

/// Shakes the virtual camera on its object.
class VirtualCameraShake final : public Singleton<VirtualCameraShake> {
public:
    /// Starts at these gains of the camera's noise, which fall evenly to 0 over `time` seconds.
    void ShakeCamera(float frequency, float intensity, float time);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ApplyShare(float share) const;

    Ref<VirtualCamera> _virtualCamera;
    float _shakeTimer = 0;
    float _shakeTimerTotal = 0;
    float _startingIntensity = 0;
    float _startingFrequency = 0;
};

} // namespace Game

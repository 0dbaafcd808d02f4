/*
 * Sets the camera's noise to full strength, then scales both gains each frame by the share of time
 * left. A new shake replaces the one in progress.
 */
#include "game_shell/components/virtual_camera_shake.h"

namespace Game {

void VirtualCameraShake::OnCreate() {
    // This override hides the base's method, so the singleton's own set-up has to be called here.
    Singleton::OnCreate();
    _virtualCamera = GetComponent<VirtualCamera>();
}

void VirtualCameraShake::ShakeCamera(float frequency, float intensity, float time) {
    _startingFrequency = frequency;
    _startingIntensity = intensity;
    _shakeTimer = _shakeTimerTotal = time;
    ApplyShare(time > 0 ? 1 : 0); // A shake of no length would never die down.
}

void VirtualCameraShake::OnUpdate() {
    if (_shakeTimer > 0) {
        _shakeTimer -= Time::Delta();
        // With 0.5 s left of 2, both gains stand at a quarter. The last step may take the timer
        // below 0, and the clamp then ends the noise at exactly 0.
        ApplyShare(Clamp01(_shakeTimer / _shakeTimerTotal));
    }
}

void VirtualCameraShake::ApplyShare(float share) const {
    _virtualCamera->noise = {.amplitudeGain = _startingIntensity * share, .frequencyGain = _startingFrequency * share};
}

} // namespace Game

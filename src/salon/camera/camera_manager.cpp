/*
 * Moves the view by priority: the camera to be used is raised and the one before it lowered.
 * Queued shows run one after another on countdowns, and only the end of the last returns to the
 * initial camera. Permanent switches go past the queue and keep their camera in
 * _lastVirtualCamera, where TurnInitialCamera finds the one to lower.
 */
#include "salon/camera/camera_manager.h"

#include "engine/tween/tween.h"
#include "framework/managers/sound_manager.h"
#include "salon/areas/zone_controller.h"

namespace Game::Orchidia {
namespace {

struct CameraTransitions {
    Signal<bool> onStateChange;
};

void Lower(Ref<VirtualCamera> cam) {
    if (cam) {
        cam->SetPriority(CameraManager::PassiveCamPriority);
    }
}

// A show can cut into a permanent switch and leave its camera raised. Among equals the one raised last is live.
void Raise(VirtualCamera& cam) {
    Lower(cam);
    cam.SetPriority(CameraManager::ActiveCamPriority);
}

} // namespace

Signal<bool>& CameraManager::OnCameraTransitionStateChange() {
    return App::Current().Get<CameraTransitions>().onStateChange;
}

void CameraManager::OnCreate() {
    Singleton::OnCreate();
    brain->defaultBlend = {transitionType, normalCameraTransition};
    _activeVirtualCamera = initialCam;
}

void CameraManager::AddCameraToQueue(Ref<VirtualCamera> cam, Ref<ZoneController> zoneController, bool levelUp) {
    _queueCamera.push_back({cam, zoneController, levelUp});
    // A running show picks the new one up in EndShow, so a chain of shows raises true once, at its
    // first, and false once, at its last.
    if (_inCameraShownProcess) {
        return;
    }
    _lastVirtualCamera = _activeVirtualCamera;
    ShowVirtualCam();
    OnCameraTransitionStateChange().Raise(true);
}

void CameraManager::SetPermanentCamera(Ref<VirtualCamera> cam) {
    Lower(_activeVirtualCamera);
    _lastVirtualCamera = cam;
    Raise(*cam);
    OnCameraTransitionStateChange().Raise(true);
}

void CameraManager::TurnInitialCamera() {
    Lower(_lastVirtualCamera);
    _activeVirtualCamera = initialCam;
    Raise(*initialCam);
    OnCameraTransitionStateChange().Raise(false);
}

void CameraManager::ShowVirtualCam() {
    const Show show = _queueCamera.front();
    _queueCamera.pop_front();
    _inCameraShownProcess = true;
    ChangeCamera(show.cam);

    const float transition = show.levelUp ? levelUpCameraTransition : normalCameraTransition;
    const float stay = show.levelUp ? levelUpShownCameraWaitingDuration : normalShownCameraWaitingDuration;
    if (const auto zones = show.zoneController) {
        // With a transition of 1 second and a stay of 2, the zones start at 1, have 2 seconds for
        // their swap, and the show ends at 3.
        Countdown(this, transition).Then(zones, [zones, stay] { zones->Animate(stay); });
    }
    Countdown(this, transition + stay).Then(this, &CameraManager::EndShow);
}

void CameraManager::EndShow() {
    _inCameraShownProcess = false;
    if (!_queueCamera.empty()) {
        ShowVirtualCam();
        return;
    }
    ChangeCamera(initialCam);
    OnCameraTransitionStateChange().Raise(false);
}

void CameraManager::ChangeCamera(Ref<VirtualCamera> cam) {
    Lower(_activeVirtualCamera);
    // A show whose camera is unset plays on the initial camera instead, with its usual times.
    _activeVirtualCamera = cam ? cam : initialCam;
    Raise(*_activeVirtualCamera);
    SoundManager::Instance()->PlaySound(SoundSlot::kCameraChange);
}

} // namespace Game::Orchidia

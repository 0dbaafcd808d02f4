#pragma once

#include <deque>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "framework/singleton/singleton.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class ZoneController;

/// Takes the view away from the player and back: for shows, which play in turn and end by themselves, and for
/// permanent switches, which last until they are undone.
class CameraManager final : public Singleton<CameraManager> {
public:
    static constexpr int kExecutionOrder = -100;
    static constexpr int PassiveCamPriority = 1;
    static constexpr int ActiveCamPriority = 2;

    /// True when the view leaves the player, false when it is back.
    static Signal<bool>& OnCameraTransitionStateChange();

    Ref<CameraBrain> brain;
    /// The one that follows the player.
    Ref<VirtualCamera> initialCam;
    BlendStyle transitionType = BlendStyle::EaseInOut;
    /// In seconds: the way there, and the stay. Shows that follow a level-up have times of their own.
    float normalCameraTransition = 0;
    float normalShownCameraWaitingDuration = 0;
    float levelUpCameraTransition = 0;
    float levelUpShownCameraWaitingDuration = 0;

    /// Queues a show. With a zone controller, its zones swap when the camera has arrived.
    void AddCameraToQueue(Ref<VirtualCamera> cam, Ref<ZoneController> zoneController = {}, bool levelUp = false);
    void SetPermanentCamera(Ref<VirtualCamera> cam);
    void TurnInitialCamera();

    /// The camera of the running show, or else the initial one.
    Ref<VirtualCamera> ActiveVirtualCamera() const { return _activeVirtualCamera; }

private:
    struct Show {
        Ref<VirtualCamera> cam;
        Ref<ZoneController> zoneController;
        bool levelUp = false;
    };

    void OnCreate() override;

    void ShowVirtualCam();
    void EndShow();
    void ChangeCamera(Ref<VirtualCamera> cam);

    Ref<VirtualCamera> _activeVirtualCamera;
    Ref<VirtualCamera> _lastVirtualCamera;
    std::deque<Show> _queueCamera;
    bool _inCameraShownProcess = false;
};

} // namespace Game::Orchidia

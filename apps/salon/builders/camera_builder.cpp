/*
 * Builds one real camera and the virtual views it can show. AddCameras puts a brain on the camera,
 * gives it to the manager, and makes the starting view with AddView. Views from AddView wait at
 * passive priority, so a new one does not compete with the view that is live.
 */
#include "apps/salon/builders/camera_builder.h"

#include "apps/salon/builders/layers.h"
#include "engine/camera/camera.h"
#include "salon/world/finger_tap_handler.h"

namespace Game::Orchidia {
namespace {

constexpr float kFieldOfView = 40;
constexpr float kDistance = 22;
constexpr float kNearPlane = 2;
constexpr float kFollowSmoothTime = 0.18f;

} // namespace

void CameraTiming::Validate(const JsonReader& json) const {
    constexpr const char* kExpected = "a time above 0";
    json.Require(transition > 0, "transition", kExpected);
    json.Require(stay > 0, "stay", kExpected);
    json.Require(levelUpTransition > 0, "levelUpTransition", kExpected);
    json.Require(levelUpStay > 0, "levelUpStay", kExpected);
}

SalonCameras AddCameras(Object& parent, Ref<Transform> followed, const CameraTiming& timing) {
    const auto camera = parent.Add<Camera>("Camera");
    camera->fieldOfView = kFieldOfView;
    camera->nearPlane = kNearPlane;

    const auto manager = parent.Add<CameraManager>("CameraManager");
    manager->dontDestroy = false;
    manager->brain = camera->GetObject().AddComponent<CameraBrain>();
    manager->initialCam = AddView(parent, "PlayerView");
    manager->initialCam->follow = followed;
    // AddView leaves its view passive, so this one has to be raised afterwards to be the live one
    // at the start.
    manager->initialCam->SetPriority(CameraManager::ActiveCamPriority);
    manager->normalCameraTransition = timing.transition;
    manager->normalShownCameraWaitingDuration = timing.stay;
    manager->levelUpCameraTransition = timing.levelUpTransition;
    manager->levelUpShownCameraWaitingDuration = timing.levelUpStay;

    manager->GetObject().AddComponent<FingerTapHandler>()->targetLayer = LayerBit(Layer::kTappable);
    return {manager, camera->GetTransform()};
}

Ref<VirtualCamera> AddView(Object& parent, std::string name, Vec3 focus, float range) {
    const Quat rotation = Euler(kCameraPitch, 0, 0);
    const auto view = parent.Add<VirtualCamera>(std::move(name));
    view->fieldOfView = kFieldOfView;
    // Backs away from the focus against the line of sight. At a range of 1 and a pitch of 50
    // degrees that is about 16.9 up and 14.1 back along z.
    view->followOffset = rotation * kForward * -(kDistance * range);
    view->followSmoothTime = kFollowSmoothTime;
    view->SetPriority(CameraManager::PassiveCamPriority);
    // Only the focus goes through the parent's transform. Offset and rotation stay in world space,
    // so the view looks along +z even under a turned parent.
    view->GetTransform().SetPositionAndRotation(parent.GetTransform().TransformPoint(focus) + view->followOffset,
                                                rotation);
    return view;
}

} // namespace Game::Orchidia

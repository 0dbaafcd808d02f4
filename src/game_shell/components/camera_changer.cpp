/*
 * Picks a camera by priority: the chosen type gets the higher number and the others the lower.
 * ChangeCam goes through every entry, while ChangeCameraBy and ChangeFollower work on the one that
 * GetCameraBy finds, and leave priorities alone.
 */
#include "game_shell/components/camera_changer.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace Game {

void CameraChanger::ChangeCam(CamType type, Ref<Transform> camTarget) const {
    for (const CamItem& item : cameras) {
        const bool isChosen = item.type == type;
        // The target is set before the priority, so a camera is already aimed when it is raised.
        // Without a camTarget it keeps the one it had.
        if (isChosen && camTarget) {
            ChangeTarget(*item.cam, camTarget);
        }
        item.cam->SetPriority(isChosen ? higherPriority : lowerPriority);
        if (const auto collider = item.cam->GetComponent<Collider>()) {
            collider->SetEnabled(isChosen);
        }
    }
}

void CameraChanger::ChangeTarget(VirtualCamera& cam, Ref<Transform> target) {
    cam.follow = target;
    cam.lookAt = target;
}

Ref<VirtualCamera> CameraChanger::GetCameraBy(CamType camType) const {
    const auto found = std::ranges::find(cameras, camType, &CamItem::type);
    return found == cameras.end() ? nullptr : found->cam;
}

void CameraChanger::ChangeCameraBy(CamType camType, Vec3 followOffset, Vec3 aimOffset) const {
    if (const auto cam = GetCameraBy(camType)) {
        cam->followOffset = followOffset;
        cam->aimOffset = aimOffset;
    }
}

void CameraChanger::ChangeFollower(CamType camType, Ref<Transform> follower) const {
    if (const auto cam = GetCameraBy(camType)) {
        // Unlike in ChangeCam, an empty follower is passed on and clears the camera's target.
        ChangeTarget(*cam, follower);
    }
}

} // namespace Game

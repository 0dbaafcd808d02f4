#pragma once

#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "framework/singleton/singleton.h"
#include "game_shell/prelude.h"

namespace Game {

/// Switches between a level's virtual cameras by their type. It starts on the follower.
class CameraChanger final : public Singleton<CameraChanger> {
public:
    enum class CamType { Follower, ZoneAvailable };

    struct CamItem {
        CamType type = CamType::Follower;
        Ref<VirtualCamera> cam;
    };

    int higherPriority = 10;
    int lowerPriority = 1;
    /// For callers that want to know of blends; the changer itself does not need it.
    Ref<CameraBrain> brain;
    std::vector<CamItem> cameras;

    /// Raises the cameras of that type, pointing them at `camTarget` if there is one, and lowers all others.
    /// A camera's collider is enabled only while the camera is raised.
    void ChangeCam(CamType type, Ref<Transform> camTarget = {}) const;
    /// Makes the camera follow the target and look at it.
    static void ChangeTarget(VirtualCamera& cam, Ref<Transform> target);

    /// The first camera of that type; empty when there is none, and then the two below do nothing.
    Ref<VirtualCamera> GetCameraBy(CamType camType) const;
    void ChangeCameraBy(CamType camType, Vec3 followOffset, Vec3 aimOffset) const;
    void ChangeFollower(CamType camType, Ref<Transform> follower) const;

private:
    void OnStart() override { ChangeCam(CamType::Follower); }
};

} // namespace Game

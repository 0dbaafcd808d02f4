#pragma once

#include "engine/json/json_reader.h"
#include "salon/camera/camera_manager.h"

namespace Game::Orchidia {

/// Every view of the salon looks along +z and this many degrees down, so signs can simply be tilted to face it.
inline constexpr float kCameraPitch = 50;

/// The seconds of a camera show: the way there, and the stay.
struct CameraTiming {
    float transition = 0.7f;
    float stay = 0.7f;
    float levelUpTransition = 0.6f;
    float levelUpStay = 0.6f;

    static void Describe(auto& type) {
        type.Field("transition", &CameraTiming::transition);
        type.Field("stay", &CameraTiming::stay);
        type.Field("levelUpTransition", &CameraTiming::levelUpTransition);
        type.Field("levelUpStay", &CameraTiming::levelUpStay);
    }
    void Validate(const JsonReader& json) const;
};

struct SalonCameras {
    Ref<CameraManager> manager;
    /// For `MapManagement::playerCam`. It is the real camera, so that bills and stars find the HUD during shows too.
    Ref<Transform> playerCam;
};

/// Adds the camera, the view that follows `followed`, their manager, and the handler of taps into the world.
SalonCameras AddCameras(Object& parent, Ref<Transform> followed, const CameraTiming& timing = {});

/// Adds a view, not yet live, of the point `focus` in the parent's space; given something to follow, it centres that.
/// At a `range` of 1 it is as far away as the player's, where a portrait screen shows 9 m across.
Ref<VirtualCamera> AddView(Object& parent, std::string name, Vec3 focus = kZero, float range = 1);

} // namespace Game::Orchidia

#pragma once

#include <optional>

#include "arcade_idle/prelude.h"

namespace Engine {
class VirtualCamera;
}

namespace VeskStudio::ArcadeIdleSystem {

/// Where a game may draw the eye to a building that has come up for sale. The kit itself shows nothing.
class BuildingFeedbacks final : public Component {
public:
    Ref<VirtualCamera> availableCam;
    float cameraTransitionDuration = 3;

    void ShowArrowAndCamTransition(Ref<Transform> lookAt, Ref<Transform> follow, std::optional<float> duration = {}) {}
};

} // namespace VeskStudio::ArcadeIdleSystem

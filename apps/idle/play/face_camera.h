#pragma once

#include "apps/idle/level/farm_plan.h"
#include "apps/idle/prelude.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// Keeps a sign square to the camera, however its parent turns.
class FaceCamera final : public Component {
    void OnLateUpdate() override { GetTransform().SetRotation(Euler(Plan::kCameraPitch, 0, 0)); }
};

} // namespace Game::Farm

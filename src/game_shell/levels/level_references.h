#pragma once

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/template.h"
#include "game_shell/prelude.h"

namespace Game {

/// A level's cameras and player, for code that is not part of the level.
class LevelReferences final : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<VirtualCamera> followerCamInGame;
    Template<VirtualCamera> followerCamTemplate;
    Ref<Transform> playerTransform;
    Ref<CameraBrain> cameraBrain;
};

} // namespace Game

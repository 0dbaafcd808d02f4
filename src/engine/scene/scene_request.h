#pragma once

#include "engine/scene/scenes.h"

namespace Engine::Detail {

/// What a `SceneOperation` and the queue of `Scenes` share.
struct SceneRequest {
    /// The scene to load, or -1 for an unload.
    int buildIndex = -1;
    LoadMode mode = LoadMode::Single;
    Ref<Scene> sceneToUnload;

    float progress = 0;
    bool held = false;
    bool done = false;
};

} // namespace Engine::Detail

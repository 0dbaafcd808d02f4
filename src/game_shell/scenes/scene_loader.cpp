/*
 * Loads and unloads scenes by name, and keeps a record of which default scenes are in. The
 * engine's loaded and unloaded signals, not the routines, set the flags in those records, and the
 * same handler passes the news on to the channels. Static calls run their routines on the single
 * instance, so it must exist before they are used. Loading the default scenes walks the records in
 * order and ends when all the flags are set.
 */
#include "game_shell/scenes/scene_loader.h"

namespace Game {

void SceneLoader::OnEnable() {
    Scenes& scenes = Scenes::Current();
    scenes.onLoaded.Connect(this, [this](Ref<Scene> scene, LoadMode) { Report(scene, true); });
    scenes.onUnloaded.Connect(this, [this](Ref<Scene> scene) { Report(scene, false); });
}

void SceneLoader::OnDisable() {
    Scenes::Current().onLoaded.Disconnect(this);
    Scenes::Current().onUnloaded.Disconnect(this);
}

void SceneLoader::OnStart() {
    for (const DefaultSceneNames scene : defaultScenesToLoad) {
        // The records must be filled before the automatic load below: with an empty list, the
        // check that all are loaded is true at once.
        _defaultScenes.push_back({.sceneName = std::string(EnumName(scene))});
    }
    if (autoLoadDefaultScenes) {
        StartDefaultScenes({});
    }
}

void SceneLoader::Report(Ref<Scene> scene, bool isLoaded) {
    // Other scenes match no record but are still raised on the channel. Records are changed in
    // place and never added here, so the loop in LoadDefaultScenes can stay suspended over the
    // same list.
    for (auto& record : _defaultScenes) {
        if (record.sceneName == scene->Name()) {
            record.isLoaded = isLoaded;
        }
    }
    if (const auto channel = isLoaded ? onSceneLoaded : onSceneUnloaded) {
        channel->Raise(scene);
    }
}

void SceneLoader::StartDefaultScenes(ScenesLoadProgress callback) {
    const auto loader = Instance();
    loader->StartRoutine(loader->LoadDefaultScenes(std::move(callback)));
}

bool SceneLoader::WaitDefaultScenesToLoad() const {
    return std::ranges::all_of(_defaultScenes, &Game::LoadScene::isLoaded);
}

Routine SceneLoader::LoadDefaultScenes(ScenesLoadProgress callback) {
    _defaultScenesLoadProgress = 0;
    for (const auto& record : _defaultScenes) {
        // Looked at when its turn comes, so a scene that was loaded in the meantime is skipped.
        if (!record.isLoaded) {
            // The callback is copied, not moved, because the later scenes and the final report
            // need it too.
            co_await LoadSceneRoutine(record.sceneName, LoadMode::Additive, callback);
        }
    }
    // A flag is set by the engine's signal, so the end of a load routine alone does not prove that
    // it is set.
    co_await Until([this] { return WaitDefaultScenesToLoad(); });
    if (callback) {
        callback(1, true);
    }
    _defaultScenesLoadProgress = 0;
}

Ref<Scene> SceneLoader::LastScene() {
    const auto loaded = Scenes::Current().Loaded();
    return loaded.empty() ? nullptr : loaded.back();
}

void SceneLoader::SetSceneActive(Ref<Scene> scene) {
    if (scene) {
        Scenes::Current().SetActive(scene);
    }
}

void SceneLoader::LoadScene(std::string_view name, LoadMode mode) {
    if (!GetScene(name)) {
        Scenes::Current().Load(name, mode);
    }
}

void SceneLoader::LoadSceneAsync(std::string name, LoadMode mode) {
    if (!GetScene(name)) {
        // The routine takes the name by value, since it goes on after this call has returned.
        Instance()->StartRoutine(LoadSceneRoutine(std::move(name), mode));
    }
}

void SceneLoader::UnloadSceneAsync(std::string name) {
    if (GetScene(name)) {
        Instance()->StartRoutine(UnloadSceneRoutine(std::move(name)));
    }
}

Routine SceneLoader::LoadSceneRoutine(std::string name, LoadMode mode, ScenesLoadProgress callback) {
    const SceneOperation load = Scenes::Current().LoadAsync(name, mode);
    // Activation is held until the loop below sees that the scene is ready, and is then allowed
    // there.
    load.HoldActivation();

    const auto loader = Instance();
    const auto sceneCount = static_cast<float>(std::max<std::size_t>(loader->_defaultScenes.size(), 1));
    const float progress = (loader->_defaultScenesLoadProgress + load.Progress()) / sceneCount;
    loader->_defaultScenesLoadProgress = progress;

    while (!load.IsDone()) {
        if (callback) {
            // Completion is false even for the last scene: only LoadDefaultScenes reports true.
            callback(progress, false);
        }
        if (load.Progress() >= SceneOperation::kReadyToActivate) {
            load.AllowActivation();
        }
        co_await NextFrame();
    }
}

Routine SceneLoader::UnloadSceneRoutine(std::string name) {
    // Looked up again because the scene may have gone since the routine was asked for, and because
    // the routine can be called directly.
    if (const auto scene = GetScene(name)) {
        co_await scene->UnloadAsync();
    }
}

Routine SceneLoader::AnimateSceneTransitionRoutine(SceneTransitionType type) {
    const auto transition = Instance()->GetSceneTransition();
    transition->StartAnimation(type);
    if (type == SceneTransitionType::CircleWipeIn) {
        co_await Seconds(transition->WaitForTransitionTime());
    } else {
        co_await NextFrame();
    }
}

} // namespace Game

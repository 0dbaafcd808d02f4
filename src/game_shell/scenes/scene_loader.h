#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/events/base_event.h"
#include "framework/singleton/singleton.h"
#include "game_shell/scenes/default_scene_names.h"
#include "game_shell/scenes/scene_transition.h"

namespace Game {

/// What the loader knows about one default scene.
struct LoadScene {
    std::string sceneName;
    bool isLoaded = false;
    bool isDefault = true;
};

/// May be empty.
using ScenesLoadProgress = std::function<void(float progress, bool completed)>;

/// The one place that loads and unloads scenes. It relays the engine's news of them to channels, and plays the wipe
/// of the `SceneTransition` on its object.
class SceneLoader final : public Singleton<SceneLoader> {
public:
    /// Its list of default scenes must stand before anyone's start asks for them.
    static constexpr int kExecutionOrder = -5;

    bool autoLoadDefaultScenes = false;
    /// Both optional.
    Ref<SceneEvent> onSceneLoaded;
    Ref<SceneEvent> onSceneUnloaded;
    /// In load order. A scene that was loaded before this loader's start does not count as loaded: leave it out.
    std::vector<DefaultSceneNames> defaultScenesToLoad;

    /// Loads the default scenes that are missing, one after another, and then reports (1, true).
    static void StartDefaultScenes(ScenesLoadProgress callback);
    static bool IsDefaultScenesLoaded() { return Instance()->WaitDefaultScenesToLoad(); }
    bool WaitDefaultScenesToLoad() const;

    static Ref<Scene> ActiveScene() { return Scenes::Current().Active(); }
    /// The scene that was loaded last; empty when there is none.
    static Ref<Scene> LastScene();
    /// Empty when no scene of that name is loaded.
    static Ref<Scene> GetScene(std::string_view name) { return Scenes::Current().Find(name); }
    /// Does nothing for a scene that is not loaded.
    static void SetSceneActive(std::string_view name) { SetSceneActive(GetScene(name)); }
    static void SetSceneActive(Ref<Scene> scene);

    /// These three do nothing when the scene is already as it is asked to be.
    static void LoadScene(std::string_view name, LoadMode mode);
    static void LoadSceneAsync(std::string name, LoadMode mode);
    static void UnloadSceneAsync(std::string name);

    static Routine LoadSceneRoutine(std::string name, LoadMode mode, ScenesLoadProgress callback = {});
    static Routine UnloadSceneRoutine(std::string name);
    /// A wipe-in ends when the screen is covered; a wipe-out after one frame, while its animation goes on.
    static Routine AnimateSceneTransitionRoutine(SceneTransitionType type);

    Ref<SceneTransition> GetSceneTransition() const { return GetComponent<SceneTransition>(); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Routine LoadDefaultScenes(ScenesLoadProgress callback);
    void Report(Ref<Scene> scene, bool isLoaded);

    std::vector<Game::LoadScene> _defaultScenes;
    float _defaultScenesLoadProgress = 0;
};

} // namespace Game

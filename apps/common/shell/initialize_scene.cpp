/*
 * Builds the scene that holds the managers, each on an object named after its type, and joins them
 * through the shared channels. The scene loader announces scenes on two channels that the level
 * manager listens to, while level events go to input, analytics and feedback. The level manager
 * has to be made before analytics, which refers to it.
 */
#include "apps/common/shell/initialize_scene.h"

#include "apps/common/shell/channels.h"
#include "apps/common/sound/studio_sounds.h"
#include "apps/common/ui/circle_wipe.h"
#include "engine/scene/main_thread_dispatcher.h"
#include "framework/events/event_listener.h"
#include "framework/managers/analytics_manager.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/game_manager.h"
#include "framework/managers/input_manager.h"
#include "framework/managers/language_manager.h"
#include "framework/managers/persist_manager.h"
#include "framework/managers/sound_manager.h"
#include "game_shell/levels/level_manager.h"
#include "game_shell/scenes/scene_loader.h"

namespace Game {
namespace {

constexpr float kMusicVolume = 0.35f;

template <class T>
Ref<T> AddManager(Object& root) {
    return root.Add<T>(std::string(TypeName<T>()));
}

/// Silent until its object is activated.
Ref<AudioSource> AddLoop(Object& parent, std::string name, AudioClip clip) {
    // The object starts inactive so that the clip and the loop flag are set before `playOnEnable`
    // can take effect. Activating it later is what starts the sound.
    const auto source = parent.Add<AudioSource>(std::move(name), {.active = false});
    source->clip = std::move(clip);
    source->loop = true;
    source->playOnEnable = true;
    return source;
}

void AddSound(Object& root, const AudioClip& music) {
    const auto sound = AddManager<SoundManager>(root);
    Object& sources = sound->GetObject();
    // Effects get an active source that is ready at once, unlike the two loops beside it.
    sound->inGameSource = sources.Add<AudioSource>("Effects");
    // Has an empty clip for now, so there is nothing to hear until one is assigned.
    sound->careLoopSource = AddLoop(sources, "CareLoop", {});
    sound->mainSceneLoopSource = AddLoop(sources, "Music", music);
    sound->sourceVolume = kMusicVolume;
    sound->sounds = Sounds::EffectSlots();
}

void AddSceneLoader(Object& root, float wipeSpeed) {
    const auto loader = AddManager<SceneLoader>(root);
    BuildCircleWipe(loader->GetObject());
    // At a speed of 1.5 a wipe takes 1 / 1.5, or about 0.67 seconds.
    loader->GetObject().AddComponent<SceneTransition>()->animationSpeed = wipeSpeed;
    loader->defaultScenesToLoad = {DefaultSceneNames::GameUI}; // The other two are there before the loader starts.
    // These must be the same channels that the level manager is bound to in BuildInitializeScene.
    // The splash waits on SceneLoaded too, so with another event here its bar would not be
    // completed.
    loader->onSceneLoaded = Channels::SceneLoaded();
    loader->onSceneUnloaded = Channels::SceneUnloaded();
}

} // namespace

void BuildInitializeScene(Object& root, const AudioClip& music, float wipeSpeed) {
    AddManager<GameManager>(root);
    AddManager<PersistManager>(root);
    AddManager<LanguageManager>(root);
    AddManager<MainThreadDispatcher>(root);
    AddSound(root, music);
    AddSceneLoader(root, wipeSpeed);

    const auto levels = AddManager<LevelManager>(root);
    // Bound while the scene is still being built, so the level manager is already listening when
    // the loader reports its first scene.
    Bind(Channels::SceneLoaded(), levels, &LevelManager::OnSceneLoaded);
    Bind(Channels::SceneUnloaded(), levels, &LevelManager::OnSceneUnloaded);

    // Each manager below takes only what it needs: input the load, analytics the load and both
    // outcomes, feedback just the outcomes.
    const LevelEvents events = Channels::OfLevel();

    const auto input = AddManager<InputManager>(root);
    input->onFirstTouch = Channels::FirstTouch();
    Bind(events.onLevelLoad, input, &InputManager::OnLevelLoad);

    const auto analytics = AddManager<AnalyticsManager>(root);
    analytics->levelContext = levels;
    Bind(events.onLevelLoad, analytics, &AnalyticsManager::OnLevelLoad);
    Bind(events.onLevelSuccess, analytics, &AnalyticsManager::OnLevelSuccess);
    Bind(events.onLevelFail, analytics, &AnalyticsManager::OnLevelFail);

    const auto feedback = AddManager<FeedbackManager>(root);
    Bind(events.onLevelSuccess, feedback, &FeedbackManager::OnLevelSuccess);
    Bind(events.onLevelFail, feedback, &FeedbackManager::OnLevelFail);
}

} // namespace Game

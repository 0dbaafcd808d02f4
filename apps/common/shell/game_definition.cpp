/*
 * Turns a recipe into an application: the shared scenes, then the recipe's levels, and hooks that
 * run before and after the first scene. The splash is up first; LoadManagers then adds the
 * Initialize scene, whose scene loader brings in GameUI. The arrival of GameUI on the SceneLoaded
 * channel completes the splash's bar. The scene builders only run later, so they keep their own
 * copies of the recipe.
 */
#include "apps/common/shell/game_definition.h"

#include "apps/common/shell/channels.h"
#include "apps/common/shell/debug_settings.h"
#include "apps/common/shell/initialize_scene.h"
#include "apps/common/ui/splash_view.h"
#include "framework/events/event_listener.h"
#include "framework/intro/logo_handler.h"
#include "framework/managers/input_manager.h"
#include "framework/managers/persist_manager.h"
#include "framework/save/save_file_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/utilities/application_utils.h"
#include "game_shell/levels/level_settings.h"
#include "game_shell/scenes/scene_loader.h"
#include "game_shell/ui/menu_manager.h"
#include "game_shell/ui/splash.h"
#include "services_sdk/install.h"

namespace Game {
namespace {

constexpr float kBarCompletionSeconds = 0.25f;

void BuildSplashScene(Object& root) {
    const SplashView view = BuildSplashView(root);
    const auto splash = root.Add<Splash>("Boot");
    splash->loadingBar = view.loadingBar;

    // The boot takes only moments, and would cut the logo short.
    splash->SetEnabled(false);
    view.logo->onIntroFinish.Connect(splash, [splash] { splash->SetEnabled(true); });

    // The SDK counts only its adapters, so without any it never moves the bar. The last shared scene completes it.
    Listen(splash->GetObject(), Channels::SceneLoaded()).Connect(splash, [bar = view.loadingBar](Ref<Scene> scene) {
        // The channel is not tied to one scene, so the name is tested. `bar` is a copy, because
        // `view` is gone by the time this runs.
        if (scene->Name() == EnumName(DefaultSceneNames::GameUI)) {
            bar->ChangeProgressBar(1, kBarCompletionSeconds);
        }
    });
}

void BuildGameUiScene(Object& root, const GameRecipe& recipe) {
    GameUiOptions options = recipe.ui;
    // Replaces whatever the recipe's `ui` holds for the debug buttons, so the settings alone
    // decide.
    options.debugButtons = DebugSettings::Current().showDebugButtons;
    const GameUi ui = BuildGameUi(root, options);
    const Ref<MenuManager> menu = ui.menu;

    // The menu hears five of the eight events; unloading and the two "before" states do not reach
    // it.
    const LevelEvents events = Channels::OfLevel();
    Bind(events.onLevelLoad, menu, &MenuManager::OnLevelLoad);
    Bind(events.onLevelStart, menu, &MenuManager::OnLevelStart);
    Bind(events.onLevelSuccess, menu, &MenuManager::OnLevelSuccess);
    Bind(events.onLevelFail, menu, &MenuManager::OnLevelFail);
    Bind(events.onLevelFinished, menu, &MenuManager::OnLevelFinished);

    // The Initialize scene adds both of these managers, so it has to be built before this one. The
    // joystick can be found only after BuildGameUi has filled `root`.
    PersistManager::Instance()->onMoneyChanged.Connect(menu, &MenuManager::SetMoneyText);
    InputManager::Instance()->joystick = root.GetComponentInChildren<Joystick>();

    // The hook is optional, and calling an empty std::function would throw. It comes last, so it
    // receives a HUD that is already wired up.
    if (recipe.addToHud) {
        recipe.addToHud(ui);
    }
}

/// Reading the settings here makes a bad one stop the app before anything is shown or saved.
void PrepareSettingsAndSaves(App&) {
    GameSettings::Current();
    LevelSettings::Current();
    DebugSettings::Current();
    SaveFileHandler::CheckMigration();
}

// Loads additively, so that the splash stays in view beside the managers while the rest arrives.
void LoadManagers(App&) {
    ApplicationUtils::RunOnStart();
    SceneLoader::LoadScene(EnumName(DefaultSceneNames::Initialize), LoadMode::Additive);
}

} // namespace

AppDefinition DefineGame(GameRecipe recipe) {
    AppDefinition app{.name = recipe.name, .title = recipe.title, .identifier = "com.veskstudio." + recipe.name};
    // Capturing `app` by reference is fine for a helper that is used only within this call. The
    // builders passed to it outlive the call, so they capture the recipe by value.
    const auto addScene = [&app](DefaultSceneNames name, std::function<void(Object&)> build) {
        app.scenes.push_back({std::string(EnumName(name)), std::move(build)});
    };
    addScene(DefaultSceneNames::Splash, BuildSplashScene);
    addScene(DefaultSceneNames::Initialize,
             [recipe](Object& root) { BuildInitializeScene(root, recipe.music, recipe.wipeSpeed); });
    addScene(DefaultSceneNames::GameUI, [recipe](Object& root) { BuildGameUiScene(root, recipe); });
    // The levels go in after the shared scenes, in the recipe's order.
    app.scenes.insert(app.scenes.end(), recipe.levels.begin(), recipe.levels.end());

    app.beforeFirstScene.emplace_back(PrepareSettingsAndSaves);
    app.afterFirstScene.emplace_back(LoadManagers);
    TandrilSDK::Install(app);
    return app;
}

} // namespace Game

/*
 * Sets up a complete game for a test, with its settings written as assets and a few small levels
 * if none are given, and offers the steps the tests share: starting again, waiting for a level and
 * touching the screen.
 */
#include "tests/game_support/game_test.h"

#include "apps/common/shell/level_scene.h"
#include "engine/camera/camera.h"
#include "framework/settings/game_settings.h"
#include "game_shell/scenes/scene_loader.h"
#include "host/launch/asset_folders.h"

namespace Testing {

using namespace Game;

namespace {

// The least a level needs here: the level itself and a camera.
void BuildEmptyLevel(Object& root) {
    AddLevel(root);
    root.Add<Camera>("Camera");
}

AppDefinition DefineTestGame(GameRecipe recipe) {
    if (recipe.name.empty()) {
        recipe.name = "test_game";
    }
    if (recipe.levels.empty()) {
        recipe.levels = {{"Level1", BuildEmptyLevel}, {"Level2", BuildEmptyLevel}, {"Level3", BuildEmptyLevel}};
    }
    return DefineGame(std::move(recipe));
}

} // namespace

GameTest::GameTest(AppDefinition app) {
    definition = std::move(app);
    // A game's own asset folders are added, so it finds the files it would use outside the tests.
    for (const std::string& folder : Host::AssetFoldersOf(definition.name)) {
        options.assetFolders.push_back(folder);
    }
}

GameTest::GameTest(GameType type, GameRecipe recipe) : GameTest(DefineTestGame(std::move(recipe))) {
    LevelSettings levels{.gameType = type};
    // The other constructor has already filled the definition. Its default scenes come first and
    // are not levels, so the list starts after them.
    for (std::size_t i = LevelSettings::DefaultSceneNames().size(); i < definition.scenes.size(); ++i) {
        levels.sortedLevels.push_back(definition.scenes[i].name);
    }
    levels.allLevelSceneNames = levels.sortedLevels;
    assets.Write("LevelSettings.json", ToJsonText(levels));
    assets.Write("GameSettings.json", ToJsonText(GameSettings{.savePassword = std::string(32, 't')}));
}

void GameTest::Reboot() {
    Restart();
    WaitForLevel();
}

// Ends the app by a kill, so the next start sees what was saved up to that moment.
void GameTest::RebootAfterKill() {
    RestartAfterKill();
    WaitForLevel();
}

void GameTest::WaitForLevel() {
    if (!RunUntil([] { return !Levels().IsLoading() && Levels().CurrentLevel(); })) {
        throw std::runtime_error("No level was loaded");
    }
    // The wipe may still cover the screen when the level is there, so its time is waited out
    // before a test goes on.
    RunFor(Duration(SceneLoader::Instance()->GetSceneTransition()->WaitForTransitionTime()));
}

void GameTest::TouchToStart() {
    // Slightly off the centre in height: on a screen of 540 by 960 this is the point (270, 384).
    host.input.Tap(host.screen.size * Vec2{0.5f, 0.4f});
    RunFrames(2);
}

std::vector<std::string> GameTest::LoadedScenes() {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : Scenes::Current().Loaded()) {
        names.push_back(scene->Name());
    }
    return names;
}

} // namespace Testing

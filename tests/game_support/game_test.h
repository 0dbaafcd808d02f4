#pragma once

#include "apps/common/shell/game_definition.h"
#include "game_shell/levels/level_manager.h"
#include "game_shell/levels/level_settings.h"
#include "game_shell/ui/menu_manager.h"
#include "tests/support/app_test.h"

namespace Testing {

/// A test inside a whole game. Its body begins once the app has booted from the splash and the saved level waits for
/// its first touch.
class GameTest : public AppTest {
protected:
    /// One of our apps, with its real assets. A file written to `assets` takes the place of the app's.
    explicit GameTest(Engine::AppDefinition app);
    /// A game made for the test, with plain settings. It plays the recipe's levels in order, or without any three
    /// empty ones with a camera: "Level1" to "Level3".
    explicit GameTest(Game::GameType type = Game::GameType::Runner, Game::GameRecipe recipe = {});

    void SetUp() override { Reboot(); }

    /// Quits the app, if it runs, and boots it on the same data folder up to its level.
    void Reboot();
    /// The same without the quit signals.
    void RebootAfterKill();
    /// Runs until no level is loading, one stands, and the wipe has opened. Throws if that does not come.
    void WaitForLevel();
    /// Taps a free spot of the screen.
    void TouchToStart();

    /// Their names, in the order they were loaded.
    static std::vector<std::string> LoadedScenes();
    static Game::LevelManager& Levels() { return *Game::LevelManager::Instance(); }
    static Game::MenuManager& Menu() { return *Game::MenuManager::Instance(); }
};

} // namespace Testing

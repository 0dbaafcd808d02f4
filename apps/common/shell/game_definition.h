#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/common/ui/game_ui.h"
#include "engine/audio/audio_clip.h"
#include "game_shell/prelude.h"

namespace Game {

/// What sets one of our games apart from the others.
///
/// Its assets hold the rest: "GameSettings.json" with the game's own save password, "LevelSettings.json", which names
/// scenes from `levels`, and, to show the HUD's debug buttons, a "DebugSettings.json".
struct GameRecipe {
    /// That of its folder under apps/.
    std::string name;
    std::string title;
    /// Each builder begins with `AddLevel`.
    std::vector<SceneDefinition> levels;
    AudioClip music = {};
    /// A wipe takes one second divided by this. From 2 on, the first one opens before the splash has gone.
    float wipeSpeed = 1.5f;
    GameUiOptions ui = {};
    /// Called while the "GameUI" scene is being built.
    std::function<void(const GameUi&)> addToHud = {};
};

/// The whole app: it starts on the splash, waits for the services SDK, and loads the shared scenes and the saved level.
AppDefinition DefineGame(GameRecipe recipe);

} // namespace Game

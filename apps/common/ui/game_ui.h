#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Game {

class MenuManager;

/// The move that the hand of the tutorial panel shows.
enum class HintGesture { Roam, Swipe };

/// What an app wants in the GameUI scene.
struct GameUiOptions {
    /// The buttons that open the debug panel, restart the level, and give a star or a level.
    bool debugButtons = false;
    /// The player level with its star bar at the top left, and the upgrade button.
    bool playerLevelHud = false;
    /// "LEVEL 3" at the top left, for an app without a player level.
    bool levelTitle = false;
    /// A counter of the player record's money.
    bool recordMoney = false;
    /// Off, the stick works unseen.
    bool showJoystick = true;
    std::string hint = "DRAG TO MOVE";
    HintGesture hintGesture = HintGesture::Roam;
};

/// The built scene, with the places where an app adds its own.
struct GameUi {
    Engine::Ref<MenuManager> menu;
    /// Covers the screen, and is shown while a level is played.
    Engine::Ref<Engine::Object> hud;
    /// A column in the HUD, left of the settings button. See `kCounterSize`.
    Engine::Ref<Engine::Object> counters;
    /// Covers the screen above the HUD and below the panels. Also the upgrade panel's popup holder.
    Engine::Ref<Engine::Object> popups;
    /// Covers the screen from a level's load until its first touch.
    Engine::Ref<Engine::Object> tutorial;
};

/// The size of a pill in `GameUi::counters`.
inline constexpr Engine::Vec2 kCounterSize{184, 48};

/// Builds the canvas with the joystick "Movement", the first-touch area, the HUD and the panels, and a `MenuManager`
/// that has them all. The level's channels are the caller's to bind.
GameUi BuildGameUi(Engine::Object& root, const GameUiOptions& options);

} // namespace Game

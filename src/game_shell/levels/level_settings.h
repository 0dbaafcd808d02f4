#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/settings/base_settings.h"
#include "game_shell/prelude.h"

namespace Game {

/// Decides where the shell's money comes from, and under which key the level progress is saved.
enum class GameType { Idle, Runner, Others };
DESCRIBE_ENUM(GameType, Idle, Runner, Others)

/// An order of levels, as a backend would send it.
struct LevelOrders {
    std::vector<std::string> defaults;
    std::vector<std::string> randoms;

    std::string ToString() const;
};

/// What kind of game a build is, and which level scenes it plays.
struct LevelSettings : BaseSettings<LevelSettings> {
    GameType gameType = GameType::Runner;
    /// Played in order, by level index.
    std::vector<std::string> sortedLevels;
    /// Drawn from once the sorted levels have run out.
    std::vector<std::string> randomLevels;
    /// Every level scene: the last resort of the draw, and the debug panel's list.
    std::vector<std::string> allLevelSceneNames;

    /// For content tools and a remote level order; the game reads none of these.
    int totalLevelCount = 0;
    std::string remoteLevelOrdersKey = "level_orders";
    std::string idleFolder = "Assets/_Game/Scenes/Idle";
    std::string runnerFolder = "Assets/_Game/Scenes/Runner";
    std::string othersFolder = "Assets/_Game/Scenes/Others";
    std::string levelScenesFolder = "Assets/_Game/Scenes/Runner";
    std::optional<LevelOrders> remoteLevelOrders;

    /// "Initialize", "Splash", "GameUI"
    static std::vector<std::string> DefaultSceneNames();
    const std::string& LevelScenesFolder() const { return levelScenesFolder; }
    /// The place to apply `remoteLevelOrders`, which no game of ours uses.
    void SortLevelsIfRemoteConfigExist() {}

    static void Describe(auto& type) {
        type.Field("gameType", &LevelSettings::gameType);
        type.Field("sortedLevels", &LevelSettings::sortedLevels);
        type.Field("randomLevels", &LevelSettings::randomLevels);
        type.Field("allLevelSceneNames", &LevelSettings::allLevelSceneNames);
        type.Field("totalLevelCount", &LevelSettings::totalLevelCount);
        type.Field("remoteLevelOrdersKey", &LevelSettings::remoteLevelOrdersKey);
        type.Field("idleFolder", &LevelSettings::idleFolder);
        type.Field("runnerFolder", &LevelSettings::runnerFolder);
        type.Field("othersFolder", &LevelSettings::othersFolder);
        type.Field("levelScenesFolder", &LevelSettings::levelScenesFolder);
    }
    /// There must be a level, and every name must be one of the app's level scenes, none of the shell's own.
    void Validate(const JsonReader& json) const;
};

} // namespace Game

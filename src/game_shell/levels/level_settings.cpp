/*
 * Checks the configured level lists against the scenes of the app and formats a level order as
 * text. The shell's scene names come from an enum and serve the check as the list of names to
 * refuse.
 */
#include "game_shell/levels/level_settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "game_shell/scenes/default_scene_names.h"

namespace Game {

std::string LevelOrders::ToString() const {
    return fmt::format("defaults: [\n{}\n]\n---------\nrandoms: [\n{}\n]", fmt::join(defaults, ",\n"),
                       fmt::join(randoms, ",\n"));
}

std::vector<std::string> LevelSettings::DefaultSceneNames() {
    std::vector<std::string> names;
    // Read from the enum, so a scene added there is refused as a level without a change here.
    for (const auto& [scene, name] : Enumerators<Game::DefaultSceneNames>()) {
        names.emplace_back(name);
    }
    return names;
}

void LevelSettings::Validate(const JsonReader& json) const {
    // The shell's own scenes are scenes of the app too, but one loaded as a level leaves the player before an empty
    // screen for good.
    const std::vector<std::string> shellScenes = DefaultSceneNames();
    const auto requireScenes = [&](std::string_view key, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            json.Require(
                Scenes::Current().BuildIndexOf(name) >= 0 && std::ranges::find(shellScenes, name) == shellScenes.end(),
                key, fmt::format("names of the app's level scenes, which \"{}\" is not", name));
        }
    };
    // The draw falls back on this list when a pool is empty, so it alone must have an entry.
    // Without sorted levels, index 0 already counts as past the end and is drawn.
    json.Require(!allLevelSceneNames.empty(), "allLevelSceneNames", "at least one level scene");
    requireScenes("allLevelSceneNames", allLevelSceneNames);
    requireScenes("sortedLevels", sortedLevels);
    requireScenes("randomLevels", randomLevels);
}

} // namespace Game

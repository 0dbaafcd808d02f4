#include "game_shell/levels/level_settings.h"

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
    for (const auto& [scene, name] : Enumerators<Game::DefaultSceneNames>()) {
        names.emplace_back(name);
    }
    return names;
}

void LevelSettings::Validate(const JsonReader& json) const {
    const auto requireScenes = [&](std::string_view key, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            json.Require(Scenes::Current().BuildIndexOf(name) >= 0, key,
                         fmt::format("names of the app's scenes, which \"{}\" is not", name));
        }
    };
    json.Require(!allLevelSceneNames.empty(), "allLevelSceneNames", "at least one level scene");
    requireScenes("allLevelSceneNames", allLevelSceneNames);
    requireScenes("sortedLevels", sortedLevels);
    requireScenes("randomLevels", randomLevels);
}

} // namespace Game

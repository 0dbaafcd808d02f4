#include "salon/characters/character_item.h"

#include <algorithm>

#include "engine/json/json_reader.h"

namespace Game::Orchidia {

void CharacterItem::Validate(const JsonReader& json) const {
    json.Require(!ID.empty(), "ID", "a name to save the stats under");
    for (const auto& stat : Enumerators<CharacterUpgradeType>()) {
        json.Require(std::ranges::count(upgrades, stat.value, &UpgradeTypeItem::characterUpgradeType) > 0, "upgrades",
                     fmt::format("a table for {}", stat.name));
    }
}

} // namespace Game::Orchidia

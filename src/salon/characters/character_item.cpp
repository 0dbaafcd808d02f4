/*
 * Checks a character's upgrade data for a save name, a table for each stat and a usable value at
 * each level. The rows are checked through the reader of their own place in the JSON, so a failed
 * requirement belongs to the row that caused it.
 */
#include "salon/characters/character_item.h"

#include <algorithm>

#include "engine/json/json_reader.h"

namespace Game::Orchidia {
namespace {

struct Requirement {
    // Met by default, so a stat without a rule passes.
    bool met = true;
    std::string_view expected;
};

/// What a stat must be at every level: a character moves and carries at least one thing, and work speed is taken off
/// the time of a care.
Requirement RequirementOf(CharacterUpgradeType stat, float value) {
    switch (stat) {
        case CharacterUpgradeType::MovementSpeed: return {value > 0, "a speed above 0"};
        case CharacterUpgradeType::Capacity: return {value >= 1, "room for 1 or more"};
        case CharacterUpgradeType::WorkSpeed: return {value >= 0, "seconds, 0 or more"};
    }
    return {};
}

} // namespace

void CharacterItem::Validate(const JsonReader& json) const {
    json.Require(!ID.empty(), "ID", "a name to save the stats under");
    for (const auto& stat : Enumerators<CharacterUpgradeType>()) {
        // Asks for at least one table, so a second one for the same stat is accepted.
        json.Require(std::ranges::count(upgrades, stat.value, &UpgradeTypeItem::characterUpgradeType) > 0, "upgrades",
                     fmt::format("a table for {}", stat.name));
    }
    const JsonReader stats = json.Member("upgrades");
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const JsonReader stat = stats.Item(i);
        const JsonReader table = stat.Member("upgradeValue");
        const JsonReader rows = table.Member("valueList");
        for (std::size_t row = 0; row < upgrades[i].upgradeValue.valueList.size(); ++row) {
            // The rule follows the stat of the table: 0.5 will do as a movement speed but not as a
            // capacity, and 0 will do only as a work speed.
            const auto [met, expected] =
                RequirementOf(upgrades[i].characterUpgradeType, upgrades[i].upgradeValue.valueList[row].value);
            rows.Item(row).Require(met, "value", expected);
        }
    }
}

} // namespace Game::Orchidia

#pragma once

#include <string>
#include <vector>

#include "salon/core/salon_types.h"
#include "salon/upgrades/upgrade_value.h"

namespace Game::Orchidia {

/// The table of one stat.
struct UpgradeTypeItem {
    CharacterUpgradeType characterUpgradeType{};
    UpgradeValue upgradeValue;

    static void Describe(auto& type) {
        type.Field("characterUpgradeType", &UpgradeTypeItem::characterUpgradeType);
        type.Field("upgradeValue", &UpgradeTypeItem::upgradeValue);
    }
};

/// How the player, or every worker, moves and can be upgraded.
struct CharacterItem {
    /// Begins the save keys of the stats.
    std::string ID;
    CharacterType characterType{};
    MovementType movementType{};
    /// One entry for each stat.
    std::vector<UpgradeTypeItem> upgrades;

    static void Describe(auto& type) {
        type.Field("ID", &CharacterItem::ID);
        type.Field("characterType", &CharacterItem::characterType);
        type.Field("movementType", &CharacterItem::movementType);
        type.Field("upgrades", &CharacterItem::upgrades);
    }
    void Validate(const JsonReader& json) const;
};

} // namespace Game::Orchidia

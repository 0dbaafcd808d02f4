#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/json_reader.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

struct LevelItem {
    /// A label for whoever edits the table.
    std::string levelIndex;
    /// The stars that lead to this level from the one before.
    int requiredStarAmount = 0;

    static void Describe(auto& type) {
        type.Field("levelIndex", &LevelItem::levelIndex);
        type.Field("requiredStarAmount", &LevelItem::requiredStarAmount);
    }
};

/// The table of player levels. The last row repeats for ever.
struct PlayerLevelItem {
    std::vector<LevelItem> levelItems;

    /// The level that a player at `currentLevelItemIndex` works toward.
    const LevelItem& GetTargetLevelItem(int currentLevelItemIndex) const {
        return levelItems.at(std::min<std::size_t>(currentLevelItemIndex + 1, levelItems.size() - 1));
    }

    static void Describe(auto& type) { type.Field("levelItems", &PlayerLevelItem::levelItems); }
    void Validate(const JsonReader& json) const {
        json.Require(!levelItems.empty(), "levelItems", "at least one level");
    }
};

} // namespace Game::Orchidia

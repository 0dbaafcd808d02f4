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
    void Validate(const JsonReader& json) const {
        json.Require(requiredStarAmount >= 0, "requiredStarAmount", "0 stars or more");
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
        // The first row is where the player starts, and no stars lead to it.
        const JsonReader rows = json.Member("levelItems");
        for (std::size_t i = 1; i < levelItems.size(); ++i) {
            rows.Item(i).Require(levelItems[i].requiredStarAmount > 0, "requiredStarAmount", "at least 1 star");
        }
    }
};

} // namespace Game::Orchidia

#pragma once

#include <string>

#include "engine/json/json_reader.h"
#include "game_shell/ui/upgrade_button.h"

namespace Game {

DESCRIBE_ENUM(UpgradeButton::Type, Linear, Fibonacci)

/// A number that an upgrade button raises, and what that costs.
struct UpgradeOffer {
    /// Of its record among the player's incrementals. Saves depend on it, so it is not the asset's to change.
    std::string key;
    float first = 0;
    float perLevel = 0;
    /// These four are the button's.
    UpgradeButton::Type growth = UpgradeButton::Type::Linear;
    int initPrice = 0;
    float multiplier = 0;
    int maxLevel = 0;

    /// At the level that the player has bought.
    float Value() const;

    static void Describe(auto& type) {
        type.Field("first", &UpgradeOffer::first);
        type.Field("perLevel", &UpgradeOffer::perLevel);
        type.Field("growth", &UpgradeOffer::growth);
        type.Field("initPrice", &UpgradeOffer::initPrice);
        type.Field("multiplier", &UpgradeOffer::multiplier);
        type.Field("maxLevel", &UpgradeOffer::maxLevel);
    }
    void Validate(const JsonReader& json) const;
};

/// What a run wins and loses: the asset "Rewards".
struct Rewards {
    int gemsLostPerBump = 0;
    /// The first and the last block of the score platform. A gem is one point.
    int minScore = 1;
    int maxScore = 1;
    UpgradeOffer startingGems{.key = "StartingGems"};
    UpgradeOffer coinsPerPoint{.key = "CoinsPerPoint"};

    static const Rewards& Current();

    static void Describe(auto& type) {
        type.Field("gemsLostPerBump", &Rewards::gemsLostPerBump);
        type.Field("minScore", &Rewards::minScore);
        type.Field("maxScore", &Rewards::maxScore);
        type.Field("startingGems", &Rewards::startingGems);
        type.Field("coinsPerPoint", &Rewards::coinsPerPoint);
    }
    void Validate(const JsonReader& json) const;
};

} // namespace Game

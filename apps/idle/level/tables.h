#pragma once

#include <vector>

#include "apps/idle/prelude.h"
#include "engine/json/records.h"

namespace Game::Farm {

/// One level of a stat: its price, and the stat's value from then on.
struct LevelRow {
    int price = 0;
    float value = 0;

    static void Describe(auto& type) {
        type.Field("price", &LevelRow::price);
        type.Field("value", &LevelRow::value);
    }
    void Validate(const JsonReader& json) const;
};

/// A building costs either money or rewarded activations.
struct BuildingRow {
    /// Each level is a star of the building's level popup, which has room for this many.
    static constexpr std::size_t kMostLevels = 5;

    int price = 0;
    int rewards = 0;
    /// For each item that it makes.
    float seconds = 1;
    /// Of each of its storages.
    int capacity = 1;
    /// Of `seconds`.
    std::vector<LevelRow> levels;

    static void Describe(auto& type) {
        type.Field("price", &BuildingRow::price);
        type.Field("rewards", &BuildingRow::rewards);
        type.Field("seconds", &BuildingRow::seconds);
        type.Field("capacity", &BuildingRow::capacity);
        type.Field("levels", &BuildingRow::levels, Entries{.most = kMostLevels});
    }
    void Validate(const JsonReader& json) const;
};

/// The player, or each kind of worker.
struct CharacterRow {
    int capacity = 0;
    float speed = 0;
    /// To pick one item up or put it down.
    float stackSeconds = 0;
    std::vector<int> hirePrices;
    std::vector<LevelRow> capacityLevels;
    std::vector<LevelRow> speedLevels;

    static void Describe(auto& type) {
        type.Field("capacity", &CharacterRow::capacity);
        type.Field("speed", &CharacterRow::speed);
        type.Field("stackSeconds", &CharacterRow::stackSeconds);
        // Each is one more helper, who walks the farm and carries its goods along the paths that all of them share.
        type.Field("hirePrices", &CharacterRow::hirePrices, Entries{.most = 20});
        // Each level is a purchase of its own, copied into the character's saved record: twenty are more than the
        // farm's money buys in a game, and thousands cost hundreds of megabytes.
        type.Field("capacityLevels", &CharacterRow::capacityLevels, Entries{.most = 20});
        type.Field("speedLevels", &CharacterRow::speedLevels, Entries{.most = 20});
    }
    void Validate(const JsonReader& json) const;
};

/// What the visitors buy and pay.
struct MarketRow {
    /// The till has room for this many bills; a good is sold only when all its bills fit.
    static constexpr int kTillBills = 90;

    int billValue = 0;
    int oilBills = 0;
    int soapBills = 0;
    /// The worth of the coin that a buyer leaves.
    int tip = 0;
    /// The most items that one visitor buys.
    int basket = 0;
    /// Between two visitors.
    float visitorSeconds = 0;
    /// Seconds that one waits at an empty stall.
    float patience = 0;

    static void Describe(auto& type) {
        type.Field("billValue", &MarketRow::billValue);
        type.Field("oilBills", &MarketRow::oilBills);
        type.Field("soapBills", &MarketRow::soapBills);
        type.Field("tip", &MarketRow::tip);
        type.Field("basket", &MarketRow::basket);
        type.Field("visitorSeconds", &MarketRow::visitorSeconds);
        type.Field("patience", &MarketRow::patience);
    }
    void Validate(const JsonReader& json) const;
};

/// An offer that comes and goes. The times are seconds.
struct OfferRow {
    float firstAfter = 0;
    float stays = 0;
    float backAfter = 0;
    /// Money for the bag, seconds for the hoverboard.
    int amount = 0;

    static void Describe(auto& type) {
        type.Field("firstAfter", &OfferRow::firstAfter);
        type.Field("stays", &OfferRow::stays);
        type.Field("backAfter", &OfferRow::backAfter);
        type.Field("amount", &OfferRow::amount);
    }
    void Validate(const JsonReader& json) const;
};

/// The numbers that a designer tunes: "Farm.json".
struct FarmTable {
    /// The chest has room for this many bills, and the player's back for one more.
    static constexpr int kMostChestBills = 24;

    int startingMoney = 0;
    BuildingRow firstBed;
    BuildingRow secondBed;
    BuildingRow press;
    BuildingRow kettle;
    BuildingRow cottage;
    BuildingRow barn;
    BuildingRow fountain;
    CharacterRow player;
    CharacterRow workers;
    MarketRow market;
    int chestBills = 0;
    OfferRow moneyBag;
    OfferRow hoverboard;
    float cashierSeconds = 0;

    /// Reads it once for each app. Throws `AssetError` for a bad one.
    static const FarmTable& Current();

    static void Describe(auto& type) {
        type.Field("startingMoney", &FarmTable::startingMoney);
        type.Field("firstBed", &FarmTable::firstBed);
        type.Field("secondBed", &FarmTable::secondBed);
        type.Field("press", &FarmTable::press);
        type.Field("kettle", &FarmTable::kettle);
        type.Field("cottage", &FarmTable::cottage);
        type.Field("barn", &FarmTable::barn);
        type.Field("fountain", &FarmTable::fountain);
        type.Field("player", &FarmTable::player);
        type.Field("workers", &FarmTable::workers);
        type.Field("market", &FarmTable::market);
        type.Field("chestBills", &FarmTable::chestBills);
        type.Field("moneyBag", &FarmTable::moneyBag);
        type.Field("hoverboard", &FarmTable::hoverboard);
        type.Field("cashierSeconds", &FarmTable::cashierSeconds);
    }
    /// The starting money must get the player through the onboarding.
    void Validate(const JsonReader& json) const;
};

} // namespace Game::Farm

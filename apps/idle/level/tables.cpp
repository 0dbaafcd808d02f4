/*
 * Checks the farm's table and gives access to it. Each row type checks its own fields, while
 * FarmTable checks what ties rows together, such as whether the starting money pays for the
 * onboarding. Other code leans on these limits: the catalogue multiplies prices and picks cost
 * types without checking again.
 */
#include "apps/idle/level/tables.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/storage/assets.h"

namespace Game::Farm {
namespace {

/// Every item that a storage or a back holds has a place of its own, made with the level.
constexpr int kMostItemsHeld = 100;
/// The starting money lies as one bill for each unit.
constexpr int kMostStartingMoney = 500;

// Takes doubles so that whole and fractional fields share one check; a 32-bit int converts without
// loss.
void RequirePositive(const JsonReader& json, std::initializer_list<std::pair<const char*, double>> values) {
    for (const auto& [key, value] : values) {
        json.Require(value > 0, key, "a number above 0");
    }
}

void RequireCapacity(const JsonReader& json, std::string_view key, double capacity) {
    json.Require(capacity >= 1 && capacity <= kMostItemsHeld, key, fmt::format("1 to {} items", kMostItemsHeld));
}

} // namespace

void LevelRow::Validate(const JsonReader& json) const {
    RequirePositive(json, {{"price", price}, {"value", value}});
}

void BuildingRow::Validate(const JsonReader& json) const {
    // The smaller must be exactly 0 and the larger above it. So 50 and 0 pass, as do 0 and 2,
    // while 0 and 0, 50 and 2, or -5 and 0 are refused.
    json.Require(std::min(price, rewards) == 0 && std::max(price, rewards) > 0, "price",
                 "either a price or rewards above 0");
    RequirePositive(json, {{"seconds", seconds}});
    RequireCapacity(json, "capacity", capacity);
}

void CharacterRow::Validate(const JsonReader& json) const {
    RequirePositive(json, {{"speed", speed}, {"stackSeconds", stackSeconds}});
    RequireCapacity(json, "capacity", capacity);
    const JsonReader levels = json.Member("capacityLevels");
    // Upgrades raise the capacity later, so each level has to respect the same limit as the
    // starting value. The reader for the item lets the message point at the level concerned.
    for (std::size_t i = 0; i < capacityLevels.size(); ++i) {
        RequireCapacity(levels.Item(i), "value", capacityLevels[i].value);
    }
    // An empty list passes, which suits the player; FarmTable::Validate demands at least one price
    // for workers.
    json.Require(std::ranges::all_of(hirePrices, [](int price) { return price > 0; }), "hirePrices", "prices above 0");
}

void MarketRow::Validate(const JsonReader& json) const {
    RequirePositive(json, {{"billValue", billValue},
                           {"oilBills", oilBills},
                           {"soapBills", soapBills},
                           {"tip", tip},
                           {"basket", basket},
                           {"visitorSeconds", visitorSeconds},
                           {"patience", patience}});
    for (const auto& [key, bills] : {std::pair{"oilBills", oilBills}, std::pair{"soapBills", soapBills}}) {
        json.Require(bills <= kTillBills, key, fmt::format("at most {}, as many bills as the till holds", kTillBills));
        // Multiplied in 64 bits, since the check itself could overflow otherwise: 3 bills of
        // 1,000,000,000 make 3,000,000,000, above the int limit of 2,147,483,647.
        json.Require(std::int64_t{bills} * billValue <= std::numeric_limits<int>::max(), key,
                     "a price, in bills of billValue, that fits a whole number of 32 bits");
    }
}

void OfferRow::Validate(const JsonReader& json) const {
    RequirePositive(json, {{"firstAfter", firstAfter}, {"stays", stays}, {"backAfter", backAfter}, {"amount", amount}});
}

void FarmTable::Validate(const JsonReader& json) const {
    // Summed in 64 bits so that two large prices cannot wrap round to a small need. With prices of
    // 30 and 50 the player must start with at least 80, as 79 would leave the press out of reach.
    const std::int64_t needed = std::int64_t{firstBed.price} + press.price;
    // A row on its own may ask for rewards instead of a price. These two buildings may not,
    // because the onboarding sells them for money.
    json.Require(firstBed.price > 0, "firstBed", "a price in money, which the onboarding waits for");
    json.Require(press.price > 0, "press", "a price in money, which the onboarding waits for");
    json.Require(
        startingMoney >= needed, "startingMoney",
        fmt::format("at least {}, to finish the onboarding, which sells firstBed.price and press.price", needed));
    json.Require(startingMoney <= kMostStartingMoney, "startingMoney",
                 fmt::format("at most {}, one bill for each", kMostStartingMoney));
    json.Require(!workers.hirePrices.empty(), "workers", "at least one of hirePrices");
    json.Require(chestBills > 0 && chestBills <= kMostChestBills, "chestBills",
                 fmt::format("1 to {}", kMostChestBills));
    RequirePositive(json, {{"cashierSeconds", cashierSeconds}});
}

const FarmTable& FarmTable::Current() {
    return Assets::Current().Load<FarmTable>("Farm");
}

} // namespace Game::Farm

#include "apps/idle/level/tables.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/assets.h"

namespace Game::Farm {
namespace {

void RequirePositive(const JsonReader& json, std::initializer_list<std::pair<const char*, double>> values) {
    for (const auto& [key, value] : values) {
        json.Require(value > 0, key, "a number above 0");
    }
}

} // namespace

void LevelRow::Validate(const JsonReader& json) const {
    RequirePositive(json, {{"price", price}, {"value", value}});
}

void BuildingRow::Validate(const JsonReader& json) const {
    json.Require(std::min(price, rewards) == 0 && std::max(price, rewards) > 0, "price",
                 "either a price or rewards above 0");
    RequirePositive(json, {{"seconds", seconds}, {"capacity", capacity}});
}

void CharacterRow::Validate(const JsonReader& json) const {
    RequirePositive(json, {{"capacity", capacity}, {"speed", speed}, {"stackSeconds", stackSeconds}});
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
}

void OfferRow::Validate(const JsonReader& json) const {
    RequirePositive(json, {{"firstAfter", firstAfter}, {"stays", stays}, {"backAfter", backAfter}, {"amount", amount}});
}

void FarmTable::Validate(const JsonReader& json) const {
    const int needed = firstBed.price + press.price;
    json.Require(firstBed.price > 0, "firstBed", "a price in money, which the onboarding waits for");
    json.Require(press.price > 0, "press", "a price in money, which the onboarding waits for");
    json.Require(startingMoney >= needed, "startingMoney",
                 fmt::format("at least {}, to finish the onboarding", needed));
    json.Require(!workers.hirePrices.empty(), "workers", "at least one of hirePrices");
    json.Require(chestBills > 0 && chestBills <= kMostChestBills, "chestBills",
                 fmt::format("1 to {}", kMostChestBills));
    RequirePositive(json, {{"cashierSeconds", cashierSeconds}});
}

const FarmTable& FarmTable::Current() {
    return Assets::Current().Load<FarmTable>("Farm");
}

} // namespace Game::Farm

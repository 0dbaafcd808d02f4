/*
 * Keeps an area's upgrade flags and earnings in the save store, and checks the figures that its
 * JSON gives. Saved values are read afresh at each call, under keys made of the area's ID and a
 * fixed ending, so copies of an item agree. Changing an ID or an ending cuts the area off from
 * what is already saved.
 */
#include "salon/areas/area_item.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "framework/extensions/list_extensions.h"
#include "salon/core/default_keys.h"
#include "salon/economy/saved_values.h"

namespace Game::Orchidia {
namespace {

constexpr const char* kMoneyEarningKey = "_money_earning";
constexpr const char* kStarEarningKey = "_star_earning";
/// Each bill is a body on the floor, so a damaged save must not ask for millions.
constexpr int kMostBillsForACare = 100;
/// Each star is scattered as an object of its own.
constexpr int kMostStarsAtOnce = 100;

void RequireCount(const JsonReader& json, std::string_view key, int count, int most) {
    json.Require(count >= 0 && count <= most, key, fmt::format("0 to {}", most));
}

} // namespace

bool AreaItem::UpgradableStatus() const {
    return LoadSaved(ID + DefaultKeys::AreaUpgradableStatusSaveKey, false);
}

void AreaItem::SetUpgradableStatus(bool upgradable) const {
    SaveStore::Current().Save(ID + DefaultKeys::AreaUpgradableStatusSaveKey, upgradable);
}

bool AreaItem::HasBeenUpgraded() const {
    // True when nothing is saved: an area that has never paid for an upgrade must not look as if
    // it were waiting for a choice.
    return LoadSaved(ID + DefaultKeys::AreaHasBeenUpgradedSaveKey, true);
}

void AreaItem::SetHasBeenUpgraded(bool upgraded) const {
    SaveStore::Current().Save(ID + DefaultKeys::AreaHasBeenUpgradedSaveKey, upgraded);
}

AudioClip AreaItem::GetAreaCompletedClip() const {
    return ListExtensions::RandomElement(areaCompletedClip);
}

void AreaItem::Validate(const JsonReader& json) const {
    json.Require(!ID.empty(), "ID", "a name of the area's own");
    json.Require(purchaseCost >= 0, "purchaseCost", "a price of 0 or more");
    RequireCount(json, "purchaseStar", purchaseStar, kMostStarsAtOnce);
    RequireCount(json, "upgradeStar", upgradeStar, kMostStarsAtOnce);
    json.Require(requiredPlayerLevel >= 0, "requiredPlayerLevel", "a level index of 0 or more");
}

void UpgradeSection::Validate(const JsonReader& json) const {
    RequireCount(json, "extraCurrencyAmount", extraCurrencyAmount, kMostBillsForACare);
    RequireCount(json, "extraStarAmount", extraStarAmount, kMostStarsAtOnce);
}

void UpgradeContent::Validate(const JsonReader& json) const {
    json.Require(upgradePrice >= 0, "upgradePrice", "a price of 0 or more");
    // Either no looks or exactly three, so that the indexes 0 to 2 each have a section.
    json.Require(upgradeSections.empty() || upgradeSections.size() == kLooks, "upgradeSections",
                 fmt::format("none, or a list of {}, one for each look", kLooks));
}

void UpgradableAreaItem::Validate(const JsonReader& json) const {
    // `Validate` is not virtual and hides the base's, so the shared fields are checked only
    // through this call.
    AreaItem::Validate(json);
    RequireCount(json, "initialEarningMoneyAmount", initialEarningMoneyAmount, kMostBillsForACare);
    RequireCount(json, "initialEarningStarAmount", initialEarningStarAmount, kMostStarsAtOnce);
    json.Require(upgradablePlayerLevel >= 0, "upgradablePlayerLevel", "a level index of 0 or more");
}

int UpgradableAreaItem::GetUpgradeCost(int costIndex) const {
    // With two contents, index 1 gives the second price and index 2 gives -1, which is no price
    // and must be tested for before paying.
    return costIndex < std::ssize(upgradeContents) ? upgradeContents.at(costIndex).upgradePrice : kNoFurtherUpgrade;
}

const std::vector<UpgradeSection>& UpgradableAreaItem::GetUpgradeSectionArr(int sectionIndex) const {
    // With two contents, index 5 is brought down to 1. With none there is no last one to fall back
    // on, and `at` throws.
    return upgradeContents.at(std::min<std::size_t>(sectionIndex, upgradeContents.size() - 1)).upgradeSections;
}

EarningAmounts UpgradableAreaItem::GetEarningAmounts() const {
    // The initial amount applies until a choice has been saved. The cap is applied on reading, so
    // a saved 5000 pays 100 bills.
    return {.money = std::min(LoadCount(ID + kMoneyEarningKey, initialEarningMoneyAmount), kMostBillsForACare),
            .star = LoadCount(ID + kStarEarningKey, initialEarningStarAmount)};
}

void UpgradableAreaItem::SetEarningAmounts(int moneyEarning, int starEarning) const {
    SaveStore::Current().Save(ID + kMoneyEarningKey, moneyEarning);
    SaveStore::Current().Save(ID + kStarEarningKey, starEarning);
}

} // namespace Game::Orchidia

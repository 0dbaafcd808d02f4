/*
 * Keeps the stats, purchase count and price list of a kind of character in line with its item and
 * with remote terms. Attaching an item resets the price list, so remote levels have to be set
 * after it to have a lasting effect.
 */
#include "arcade_idle/records/character_persist_data.h"

#include "arcade_idle/inventory/idle_inventory.h"

namespace VeskStudio::ArcadeIdleSystem {

// A kind that is a `PlayerItem` counts as bought once from the start, so its next price is the
// second in the list.
CharacterPersistData::CharacterPersistData(Ref<CharacterItem> item)
    : IdlePersistData(true, true, item), buyCount(item.As<PlayerItem>() ? 1 : 0) {
    CopyValuesFrom(*item);
}

int CharacterPersistData::Price() const {
    // With `costAmounts` of 50 and 80, a `buyCount` of 1 costs 80. At 2 the list is used up and
    // `cost.Fib(2)` decides.
    const bool isListed = !isFibonacciIncrement && buyCount >= 0 && buyCount < std::ssize(costAmounts);
    return isListed ? costAmounts[buyCount] : cost.Fib(buyCount);
}

bool CharacterPersistData::CanBuy() const {
    return IdleInventory::CanBuy(Price());
}

void CharacterPersistData::CopyValuesFrom(const CharacterItem& item) {
    collectCapacity = item.collectCapacity;
    movementSpeed = item.movementSpeed;
    stackDuration = item.stackDuration;
    totalCount = item.purchaseCount;
    costAmounts = item.costAmounts;
}

void CharacterPersistData::DidSetIdleItem() {
    const CharacterItem& item = *Item();
    costAmounts = item.costAmounts;
    MendStat(collectCapacity, item.collectCapacity);
    MendStat(movementSpeed, item.movementSpeed);
    MendStat(stackDuration, item.stackDuration);
    MendStat(totalCount, item.purchaseCount);
    // The limit is the larger of the saved and configured totals, and at least 1, which keeps the
    // player's first purchase. With totals of 3 and 5, a saved 7 becomes 5.
    buyCount = std::clamp(buyCount, 0, std::max({totalCount, item.purchaseCount, 1}));
}

void CharacterPersistData::DidSetRemoteLevels() {
    // The terms for the whole record stand in the level numbered 1. Without it nothing changes.
    const auto first = std::ranges::find(RemoteLevels(), 1, &IdleRemoteLevels::value_type::first);
    if (first == RemoteLevels().end()) {
        return;
    }
    const IdleRemoteItem& terms = first->second;
    // Both are settled first because the price list below depends on them. A term that is left out
    // keeps its present value.
    isFibonacciIncrement = terms.isFibonacciIncrement.value_or(isFibonacciIncrement);
    totalCount = terms.purchaseCount.value_or(totalCount);

    if (isFibonacciIncrement) {
        costAmounts = GrowingPrices(terms.costType.value_or(cost.costType), terms.cost.value_or(cost.amount),
                                    cost.rewardAmount != 0 ? cost.rewardAmount : 1, totalCount);
        return;
    }
    // One price for each level, in their order. With a base price of 100, levels of 50, none and
    // 90 give 50, 100 and 90.
    costAmounts.clear();
    for (const auto& [number, level] : RemoteLevels()) {
        costAmounts.push_back(level.cost.value_or(cost.amount));
    }
}

void CharacterPersistData::SetStat(CharacterUpgradeType type, float value) {
    switch (type) {
        case CharacterUpgradeType::CollectCapacity: collectCapacity = TruncateToInt(value); break;
        case CharacterUpgradeType::MovementSpeed: movementSpeed = value; break;
        case CharacterUpgradeType::StackDuration: stackDuration = value; break;
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

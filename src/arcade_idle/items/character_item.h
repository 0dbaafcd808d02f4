#pragma once

#include <vector>

#include "arcade_idle/items/level_upgrade.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The configuration of a kind of character.
class CharacterItem : public UpgradeItem<CharacterUpgradeType> {
public:
    /// How many can be bought.
    int purchaseCount = 1;
    int collectCapacity = 10;
    /// Seconds to move one item on or off the stack.
    float stackDuration = 0.5f;
    float movementSpeed = 6;
    Cost cost;
    /// The price of each purchase. Beyond its end, prices grow from `cost`.
    std::vector<int> costAmounts;
    /// Characters whose upgrade tracks follow this one's.
    std::vector<Ref<CharacterItem>> mutualItems;

    /// Fills `costAmounts` with prices that grow from `cost`; with none for a cost of type `Both`.
    void InitCostAmounts();

protected:
    CharacterItem() = default;
};

/// The player, who counts as bought from the start.
class PlayerItem final : public CharacterItem {};

/// A character for hire.
class WorkerItem final : public CharacterItem {};

/// The prices of `count` purchases that grow from `amount` or `rewardAmount`, as the cost type says; none for `Both`.
std::vector<int> GrowingPrices(CostType costType, int amount, int rewardAmount, int count);

} // namespace VeskStudio::ArcadeIdleSystem

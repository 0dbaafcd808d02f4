/*
 * Derives a list of purchase prices from a base amount and the purchase's index, counted from 0,
 * through the Fibonacci helper.
 */
#include "arcade_idle/items/character_item.h"

#include "framework/utilities/fibonacci.h"

namespace VeskStudio::ArcadeIdleSystem {

void CharacterItem::InitCostAmounts() {
    costAmounts = GrowingPrices(cost.costType, cost.amount, cost.rewardAmount, purchaseCount);
}

std::vector<int> GrowingPrices(CostType costType, int amount, int rewardAmount, int count) {
    std::vector<int> prices;
    // `Both` fails the condition before the first pass, as does a count of 0, so either gives an
    // empty list.
    for (int i = 0; i < count && costType != CostType::Both; ++i) {
        prices.push_back(Fibonacci::Simple(costType == CostType::Rewarded ? rewardAmount : amount, i));
    }
    return prices;
}

} // namespace VeskStudio::ArcadeIdleSystem

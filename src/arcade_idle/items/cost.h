#pragma once

#include <string>
#include <vector>

#include "arcade_idle/items/idle_item.h"
#include "framework/remote_config/idle_types.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A price and how much of it has been paid. Only what has been paid is saved.
struct Cost {
    /// Whether repeated purchases grow by `Fib` rather than by a table.
    bool isFibonacciIncrement = false;
    CostType costType = CostType::Currency;
    Ref<Currency> currency;
    int amount = 0;
    int paidAmount = 0;
    /// Rewarded activations.
    int rewardAmount = 0;
    int paidRewardAmount = 0;

    int RemainingAmount() const { return amount - paidAmount; }
    int RemainingRewardAmount() const { return rewardAmount - paidRewardAmount; }
    /// The same price with nothing paid.
    Cost Unpaid() const;
    /// Takes the other's price, and keeps what has been paid here.
    void CopyFrom(const Cost& other);
    /// The price of the purchase with index `n`.
    int Fib(int n) const;
    std::string ToString() const;

    static void Describe(auto& type) {
        type.Field("paidAmount", &Cost::paidAmount);
        type.Field("paidRewardAmount", &Cost::paidRewardAmount);
    }
};

enum class RequirementType { Currency, Rewarded };
enum class RequirementOperand { And, Or };

/// A condition that a game may put on something. The kit itself checks none.
struct Requirement {
    RequirementType requirementType = RequirementType::Currency;
    Cost cost;
    int rewardAmount = 0;
};

/// Requirements of which all, or any, must hold.
struct RequirementGroup {
    RequirementOperand groupOperand = RequirementOperand::And;
    std::vector<Requirement> requirements;
};

} // namespace VeskStudio::ArcadeIdleSystem

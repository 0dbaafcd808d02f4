#pragma once

#include <vector>

#include "engine/json/json_reader.h"
#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// One level of an upgrade table.
struct ValueCostItem {
    int requiredPlayerLevel = 0;
    float value = 0;
    /// The price of leaving this level for the next.
    int cost = 0;

    static void Describe(auto& type) {
        type.Field("requiredPlayerLevel", &ValueCostItem::requiredPlayerLevel);
        type.Field("value", &ValueCostItem::value);
        type.Field("cost", &ValueCostItem::cost);
    }
};

/// An upgrade table. Past its end, values and costs go on with the step between the last two rows.
/// A table of one row stays level, and an empty one reads as 0.
struct UpgradeValue {
    /// Row i is upgrade level i.
    std::vector<ValueCostItem> valueList;
    bool infinityValue = true;
    CurrencyType currencyType = CurrencyType::Dollar;

    float GetValue(int valueIndex) const;
    int GetCost(int costIndex) const;
    /// 0 past the end.
    int GetRequiredPlayerLevel(int valueIndex) const;
    int GetMaxUpgradeValue() const { return static_cast<int>(valueList.size()); }

    static void Describe(auto& type) {
        type.Field("valueList", &UpgradeValue::valueList);
        type.Field("infinityValue", &UpgradeValue::infinityValue);
        type.Field("currencyType", &UpgradeValue::currencyType);
    }
    void Validate(const JsonReader& json) const;
};

} // namespace Game::Orchidia

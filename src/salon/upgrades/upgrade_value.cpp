/*
 * Reads an upgrade table at any level index, including ones past its last row. The value and cost
 * getters share one reader that goes on in a straight line beyond the table, whereas the required
 * player level falls back to 0 there. Validation reports a bad row at its own place in the JSON.
 */
#include "salon/upgrades/upgrade_value.h"

#include <algorithm>

namespace Game::Orchidia {
namespace {

template <class Number>
double Read(const std::vector<ValueCostItem>& rows, Number ValueCostItem::* column, int index) {
    if (rows.empty()) {
        return 0;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    if (index <= last) {
        return rows[std::max(index, 0)].*column;
    }
    // With values 10 and 15, `last` is 1 and `step` is 5, so index 3 gives 15 + 5 * 2 = 25. A
    // single row is compared with itself, which makes the step 0.
    const double lastValue = rows[last].*column;
    const double step = lastValue - rows[std::max(last - 1, 0)].*column;
    return lastValue + step * (index - last);
}

} // namespace

float UpgradeValue::GetValue(int valueIndex) const {
    return static_cast<float>(Read(valueList, &ValueCostItem::value, valueIndex));
}

int UpgradeValue::GetCost(int costIndex) const {
    return TruncateToInt(Read(valueList, &ValueCostItem::cost, costIndex));
}

int UpgradeValue::GetRequiredPlayerLevel(int valueIndex) const {
    return valueIndex >= 0 && valueIndex < GetMaxUpgradeValue() ? valueList[valueIndex].requiredPlayerLevel : 0;
}

void UpgradeValue::Validate(const JsonReader& json) const {
    json.Require(valueList.size() >= 2, "valueList", "at least two rows");
    const JsonReader rows = json.Member("valueList");
    for (std::size_t i = 0; i < valueList.size(); ++i) {
        const JsonReader row = rows.Item(i);
        row.Require(valueList[i].cost >= 0, "cost", "a price of 0 or more");
        row.Require(valueList[i].requiredPlayerLevel >= 0, "requiredPlayerLevel", "a level index of 0 or more");
    }
}

} // namespace Game::Orchidia

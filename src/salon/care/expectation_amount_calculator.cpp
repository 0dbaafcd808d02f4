/*
 * Draws the length of a wish list from the row of chances for the number of unlocked cares, and
 * checks the table behind it.
 */
#include "salon/care/expectation_amount_calculator.h"

#include <algorithm>

#include "engine/core/random.h"
#include "salon/care/care_type.h"

namespace Game::Orchidia {

int ExpectationAmountCalculator::GetExpectationCareAmount(int unlockedCareAmount) const {
    constexpr int kPercent = 100;
    // The count starts at 1: `at` throws for 0, as it does for a count beyond the last row.
    const std::vector<float>& rates = expectationRelationships.at(unlockedCareAmount - 1).rate;
    float roll = static_cast<float>(Random::Shared().Range(0, kPercent)) / kPercent;
    for (int amount = 1; const float rate : rates) {
        // Takes off one chance after another until the roll falls below 0. With rates 0.5 and 0.3,
        // a roll of 0.6 gives two cares, while 0.9 outlasts both and falls back to one.
        roll -= rate;
        if (roll < 0) {
            return amount;
        }
        ++amount;
    }
    return 1;
}

void ExpectationAmountCalculator::Validate(const JsonReader& json) const {
    json.Require(expectationRelationships.size() >= Enumerators<CareType>().size(), "expectationRelationships",
                 "a row for each number of cares that can be on offer");
    const JsonReader rows = json.Member("expectationRelationships");
    for (std::size_t i = 0; i < expectationRelationships.size(); ++i) {
        const auto& rates = expectationRelationships[i].rate;
        rows.Item(i).Require(std::ranges::all_of(rates, [](float rate) { return rate >= 0 && rate <= 1; }), "rate",
                             "chances from 0 to 1");
    }
}

} // namespace Game::Orchidia

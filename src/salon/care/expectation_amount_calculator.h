#pragma once

#include <vector>

#include "engine/json/records.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// How many cares customers want while a certain number are on offer.
struct ExpectationRelationship {
    /// That number, as a label for whoever edits the table.
    int activeCareAreaAmount = 0;
    /// The chances of wanting one care, two cares, and so on. What they leave over goes to one care.
    std::vector<float> rate;

    static void Describe(auto& type) {
        type.Field("activeCareAreaAmount", &ExpectationRelationship::activeCareAreaAmount);
        type.Field("rate", &ExpectationRelationship::rate);
    }
};

/// Draws how many cares a new customer wants.
struct ExpectationAmountCalculator {
    /// One row for each number of cares on offer, from 1.
    std::vector<ExpectationRelationship> expectationRelationships;

    int GetExpectationCareAmount(int unlockedCareAmount) const;

    static void Describe(auto& type) {
        type.Field("expectationRelationships", &ExpectationAmountCalculator::expectationRelationships);
    }
    void Validate(const JsonReader& json) const;
};

} // namespace Game::Orchidia

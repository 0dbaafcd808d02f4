#pragma once

#include <vector>

#include "engine/json/json_reader.h"
#include "salon/ui/character_upgrade_pop_up.h"

namespace Game::Orchidia {

/// What the character popup sells. The prices of stats are in the characters' own tables.
struct StaffOffers {
    /// How many times each stat can be raised.
    int statLevels = 5;
    /// By the number of workers there are: the price of one more, and the level index that it needs. There can be as
    /// many workers as prices; the first worker is a gift, so the first price is never asked.
    std::vector<int> workerCosts;
    std::vector<int> requiredLevels;

    static void Describe(auto& type) {
        type.Field("statLevels", &StaffOffers::statLevels);
        type.Field("workerCosts", &StaffOffers::workerCosts);
        type.Field("requiredLevels", &StaffOffers::requiredLevels);
    }
    void Validate(const JsonReader& json) const;
};

/// A dialog with the tabs "PlayerTab" and "WorkerTab". Their pages "PlayerPage" and "WorkerPage" have the rows "Speed",
/// "Capacity" (for workers "Hire") and "WorkSpeed", each with a button "Buy".
Ref<CharacterUpgradePopUp> BuildCharacterUpgradePopUp(Object& root, const StaffOffers& offers);

} // namespace Game::Orchidia

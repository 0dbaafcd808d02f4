#include "apps/salon/level/tables.h"

#include <algorithm>

#include "apps/salon/building/floor_plan.h"
#include "engine/storage/assets.h"
#include "salon/reception/waiting_room.h"

namespace Game::Orchidia {
namespace {

/// The tutorial's first step ends with this much in the wallet.
constexpr int kLeastStartingMoney = 36;

const AreaTable& Areas() {
    return Assets::Current().Load<AreaTable>("Areas");
}

} // namespace

void PeopleTable::Validate(const JsonReader& json) const {
    json.Require(offers.workerCosts.size() < Plan::kWorkerIdlePoints.size(), "offers",
                 fmt::format("fewer than {} workers", Plan::kWorkerIdlePoints.size()));
    json.Require(
        reception.initialAvailableChairAmount + WaitingRoom::kMaxExtraChairs <= std::ssize(Plan::kWaitingChairs),
        "reception", "no more chairs than the waiting room has");
    json.Require(wishes.expectationRelationships.size() == Enumerators<CareType>().size(), "wishes",
                 "a row for each number of cares");
}

void ProgressTable::Validate(const JsonReader& json) const {
    const int needed =
        std::max(kLeastStartingMoney, Areas().reception.purchaseCost + Areas().cares[0].machines[0].purchaseCost);
    json.Require(startingMoney >= needed, "startingMoney", fmt::format("at least {}, to finish the tutorial", needed));
}

Tables Tables::Current() {
    Assets& assets = Assets::Current();
    return {Areas(), assets.Load<PeopleTable>("People"), assets.Load<ProgressTable>("Progress")};
}

} // namespace Game::Orchidia

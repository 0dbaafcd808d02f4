/*
 * Loads the three tables and checks two of them against things outside their own file: people
 * against the room in the floor plan, and starting money against the prices in the area table.
 * ProgressTable's check loads the areas itself, so it does not depend on which table is asked for
 * first.
 */
#include "apps/salon/level/tables.h"

#include <algorithm>

#include "apps/salon/building/floor_plan.h"
#include "engine/storage/assets.h"
#include "salon/reception/waiting_room.h"

namespace Game::Orchidia {
namespace {

/// The tutorial's first step ends with this much in the wallet.
constexpr int kLeastStartingMoney = 36;
/// The queue runs from the reception to the lobby's front wall.
constexpr int kMostInQueue = 1 + static_cast<int>((Plan::kReception.z - Plan::kLobby.min.y) / Plan::kQueueSpacing);

const AreaTable& Areas() {
    return Assets::Current().Load<AreaTable>("Areas");
}

} // namespace

void PeopleTable::Validate(const JsonReader& json) const {
    // Strictly fewer, so that at least one idle place is left over. It also keeps mostWorkers
    // below from going under zero: 5 places and 3 hires leave room for 5 - 1 - 3 = 1 initial
    // worker.
    json.Require(offers.workerCosts.size() < Plan::kWorkerIdlePoints.size(), "offers",
                 fmt::format("fewer than {} workers", Plan::kWorkerIdlePoints.size()));
    const JsonReader workersJson = json.Member("workers");
    const auto mostWorkers = std::ssize(Plan::kWorkerIdlePoints) - 1 - std::ssize(offers.workerCosts);
    workersJson.Require(workers.initialWorkerCount <= mostWorkers, "initialWorkerCount",
                        fmt::format("at most {}, so that those hired in offers find room too", mostWorkers));

    const JsonReader receptionJson = json.Member("reception");
    // The limit counts whole gaps plus the customer at the desk: 7 of floor at a spacing of 1.2 is
    // 5 gaps, so 6 customers.
    receptionJson.Require(reception.maxQueueElementAmount <= kMostInQueue, "maxQueueElementAmount",
                          fmt::format("at most {}, as many as stand in the lobby", kMostInQueue));
    // Chairs that can be added during play are held back from the number available at the start.
    const auto mostChairs = std::ssize(Plan::kWaitingChairs) - WaitingRoom::kMaxExtraChairs;
    receptionJson.Require(
        reception.initialAvailableChairAmount <= mostChairs, "initialAvailableChairAmount",
        fmt::format("at most {}, so that the waiting room has the chairs that come later", mostChairs));
    json.Require(wishes.expectationRelationships.size() == Enumerators<CareType>().size(), "wishes",
                 "a row for each number of cares");
}

void ProgressTable::Validate(const JsonReader& json) const {
    // The larger of the two needs counts: prices of 10 and 10 still require 36, while 20 and 30
    // require 50. The sum is made in 64 bits so that two large prices cannot overflow.
    const std::int64_t needed = std::max<std::int64_t>(
        kLeastStartingMoney, std::int64_t{Areas().reception.purchaseCost} + Areas().cares[0].machines[0].purchaseCost);
    json.Require(startingMoney >= needed, "startingMoney",
                 fmt::format("at least {}, to finish the tutorial, which sells Areas.json reception.purchaseCost and "
                             "cares[0].machines[0].purchaseCost",
                             needed));
}

Tables Tables::Current() {
    Assets& assets = Assets::Current();
    return {Areas(), assets.Load<PeopleTable>("People"), assets.Load<ProgressTable>("Progress")};
}

} // namespace Game::Orchidia

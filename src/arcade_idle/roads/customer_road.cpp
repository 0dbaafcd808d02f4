/*
 * Works out how many walkers a road holds and how full it is, and on a spawner runs an endless
 * routine that asks the `RoadManager` for walkers.
 */
#include "arcade_idle/roads/customer_road.h"

#include "arcade_idle/roads/road_manager.h"
#include "engine/core/random.h"

namespace VeskStudio::ArcadeIdleSystem {

void CustomerRoad::OnStart() {
    roadSpline = GetComponent<Spline>();
    if (autoConfigMaxCustomerCount) {
        // There is one walker more than there are whole gaps: length 1.1 at a distance of 0.2
        // gives 5.5 gaps, and so 6 walkers.
        const float gaps = roadSpline->Length() / RoadManager::Instance()->maxFollowDistance;
        maxCustomerCount = TruncateToInt(gaps + 1.0);
    }
    if (isSpawner) {
        ChangeSpawnTime();
        StartRoutine(StartSpawning());
    }
}

CustomerRoad::RoadState CustomerRoad::CurrentRoadState() {
    // The manager changes the count from outside, so the stored state may be stale.
    SetRoadState();
    return _currentRoadState;
}

void CustomerRoad::SetRoadState() {
    // Tested first, so a road with a limit of 0 is full, not empty.
    if (currentCustomerCount >= maxCustomerCount) {
        _currentRoadState = RoadState::Full;
    } else {
        _currentRoadState = currentCustomerCount <= 0 ? RoadState::Empty : RoadState::Idle;
    }
}

void CustomerRoad::ChangeSpawnTime() {
    if (spawnRandomly) {
        spawnTime = Random::Shared().Range(min, max);
    }
}

Routine CustomerRoad::StartSpawning() {
    co_await Seconds(delayTime);
    while (true) {
        ChangeSpawnTime();
        co_await Seconds(spawnTime);
        // On a full road this turn is lost, not made up later.
        RoadManager::Instance()->CreateCustomer(this);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Keeps the walkers of each road in order, and the road's `currentCustomerCount` in step with that
 * list. Walkers enter through `CreateCustomer`, or change roads by `DequequeCustomer` and then
 * `EnqueueCustomer`, which links each to the one ahead.
 */
#include "arcade_idle/roads/road_manager.h"

#include <algorithm>

#include "arcade_idle/roads/road_controller.h"

namespace VeskStudio::ArcadeIdleSystem {

void RoadManager::InitRoadLists() {
    for (const Ref<CustomerRoad>& road : customerRoads) {
        // Leaves an existing list alone, so walkers who joined before the start are kept.
        customersPerRoad.try_emplace(road.Get());
    }
}

void RoadManager::CreateCustomer(Ref<CustomerRoad> road) {
    if (road->CurrentRoadState() != CustomerRoad::RoadState::Full) {
        const auto walker = road->roadControllerTemplate.Instantiate();
        walker->maxFollowDistance = maxFollowDistance;
        EnqueueCustomer(walker, road);
    }
}

void RoadManager::EnqueueCustomer(Ref<RoadController> walker, Ref<CustomerRoad> road) {
    if (road->CurrentRoadState() == CustomerRoad::RoadState::Full) {
        return;
    }
    auto& walkers = customersPerRoad[road.Get()];
    // Read before the walker is added, or it would follow itself.
    walker->roadControllerInFront = walkers.empty() ? nullptr : walkers.back();
    walkers.push_back(walker);
    ++road->currentCustomerCount;
    walker->splineController->spline = road->roadSpline;
    walker->splineController->SetPosition(0);
}

void RoadManager::DequequeCustomer(Ref<RoadController> walker, Ref<CustomerRoad> road) {
    auto& walkers = customersPerRoad[road.Get()];
    const auto found = std::ranges::find(walkers, walker);
    // The count falls only for a walker who was on the list, so a repeated call changes nothing.
    if (found == walkers.end()) {
        return;
    }
    // `erase` returns the walker behind. Its link is cut because the one who left is no longer
    // ahead on this spline.
    if (const auto behind = walkers.erase(found); behind != walkers.end() && *behind) {
        (*behind)->roadControllerInFront = nullptr;
    }
    --road->currentCustomerCount;
}

Ref<CustomerRoad> RoadManager::FindCustomerRoadWithSpline(Ref<Spline> spline) const {
    const auto found =
        std::ranges::find_if(customerRoads, [&](const auto& road) { return road && road->roadSpline == spline; });
    // An empty spline would otherwise match a road whose own `roadSpline` is not set yet.
    return spline && found != customerRoads.end() ? *found : nullptr;
}

bool RoadManager::ControlCp(Ref<Transform> controlPoint) const {
    return std::ranges::find(stoppingCPs, controlPoint) != stoppingCPs.end();
}

} // namespace VeskStudio::ArcadeIdleSystem

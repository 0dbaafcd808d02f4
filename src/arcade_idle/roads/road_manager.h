#pragma once

#include <unordered_map>
#include <vector>

#include "arcade_idle/roads/customer_road.h"
#include "framework/singleton/singleton.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Knows who walks on which road of its level, and in what order.
class RoadManager final : public Singleton<RoadManager> {
public:
    RoadManager() { dontDestroy = false; }

    /// Every road of the map.
    std::vector<Ref<CustomerRoad>> customerRoads;
    /// The gap that walkers keep.
    float maxFollowDistance = 0.2f;
    /// The control points at which walkers stop until they are released.
    std::vector<Ref<Transform>> stoppingCPs;
    /// The one in front comes first.
    std::unordered_map<const CustomerRoad*, std::vector<Ref<RoadController>>> customersPerRoad;

    /// These two do nothing when the road is full.
    void CreateCustomer(Ref<CustomerRoad> road);
    void EnqueueCustomer(Ref<RoadController> walker, Ref<CustomerRoad> road);
    void DequequeCustomer(Ref<RoadController> walker, Ref<CustomerRoad> road);

    /// Empty when it is no listed road's.
    Ref<CustomerRoad> FindCustomerRoadWithSpline(Ref<Spline> spline) const;
    /// Whether walkers stop there.
    bool ControlCp(Ref<Transform> controlPoint) const;
    void InitRoadLists();

    void OnStart() override { InitRoadLists(); }
};

} // namespace VeskStudio::ArcadeIdleSystem

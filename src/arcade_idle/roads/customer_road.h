#pragma once

#include <vector>

#include "arcade_idle/prelude.h"
#include "engine/scene/template.h"
#include "engine/spline/spline.h"

namespace VeskStudio::ArcadeIdleSystem {

class RoadController;

/// A stretch of path for walkers. It sits beside a `Spline`, and is listed by the `RoadManager`.
class CustomerRoad final : public Component {
public:
    enum class RoadState { Full, Idle, Empty };

    /// Whether it makes walkers: the first after `delayTime` and one `spawnTime`, and then one each `spawnTime`.
    bool isSpawner = false;
    Template<RoadController> roadControllerTemplate;
    float delayTime = 1.5f;
    float spawnTime = 1.5f;
    /// Whether each `spawnTime` is drawn between `min` and `max`.
    bool spawnRandomly = false;
    float min = 1;
    float max = 3;

    /// Whether `maxCustomerCount` becomes as many as fit along it.
    bool autoConfigMaxCustomerCount = true;
    int maxCustomerCount = 0;
    int currentCustomerCount = 0;

    /// Where walkers go on, from higher priority to lower.
    std::vector<Ref<CustomerRoad>> connectedRoads;
    /// A bridge takes a walker only when a road beyond it will have room for all who are on it.
    bool isBridge = false;
    /// Walkers leave the map at its end.
    bool isLastRoad = false;
    /// Taken from its object at the start.
    Ref<Spline> roadSpline;

    RoadState CurrentRoadState();
    void SetRoadState();
    void ChangeSpawnTime();
    Routine StartSpawning();

    void OnCreate() override { SetRoadState(); }
    void OnStart() override;

private:
    RoadState _currentRoadState = RoadState::Empty;
};

} // namespace VeskStudio::ArcadeIdleSystem

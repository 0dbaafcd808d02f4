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

    /// Where walkers go on. "Note: Customer select these roads to Higher Priority To Lower Priority"
    std::vector<Ref<CustomerRoad>> connectedRoads;
    /// "It means this road won't accept any customer if all the other connected roads full or will be full if it
    /// accept customer."
    bool isBridge = false;
    /// "It means all the customers who goes end of this road will be destroyed"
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

#pragma once

#include <utility>

#include "arcade_idle/prelude.h"
#include "engine/spline/spline_follower.h"
#include "framework/events/base_event.h"

namespace VeskStudio::ArcadeIdleSystem {

class CustomerRoad;

/// A walker: it follows its road behind the one in front, and at the end takes the least crowded road that goes on.
class RoadController : public Component {
public:
    /// A walker, and whether it now stands at a stop.
    using StopReport = std::pair<Ref<RoadController>, bool>;

    Ref<SplineFollower> splineController;
    float speed = 0;
    /// Carries a `StopReport`. Optional.
    Ref<ObjectEvent> stopPointReached;
    /// Makes it stay at the end of its road, once.
    bool passOnce = false;
    /// Whether it stands at a stop, or waits for room.
    bool isPaused = false;
    /// The manager sets these two.
    Ref<RoadController> roadControllerInFront;
    float maxFollowDistance = 0;

    /// Releases it from a stop.
    virtual void ResumeCustomerMovement();
    /// Stops it if the point that it has reached is a stop.
    virtual void ControlCp(const SplineMoveEvent& event);
    /// Takes it off the road whose end it has reached, as soon as it can go on.
    void AddOrRemoveCustomerToSpline(const SplineMoveEvent& event);
    /// The road to take after `road`. When none has room this is empty, and the walker pauses.
    Ref<CustomerRoad> TryGetEmptySpline(Ref<CustomerRoad> road);

    /// Walks at `speed`.
    void ChangeSpeed() const;
    /// Stands or walks, as the way ahead allows.
    void FollowTarget() const;

    void OnCreate() override;
    void OnUpdate() override { FollowTarget(); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine ChangeRoad();
    void ReportStop(bool isStopped);
};

} // namespace VeskStudio::ArcadeIdleSystem

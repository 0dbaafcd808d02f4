/*
 * Moves a walker along its spline and from road to road. Each update sets its speed by the gap
 * ahead, and a control point may halt it until `ResumeCustomerMovement`. The end of a road starts
 * a routine that picks the next one and has the `RoadManager` move the walker over. Stops and
 * waiting for room share `isPaused`, which holds the speed at 0.
 */
#include "arcade_idle/roads/road_controller.h"

#include <algorithm>
#include <limits>

#include "arcade_idle/roads/road_manager.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

// A standing walker sets off again only if its `speed` differs from 0 by more than this.
constexpr float kSpeedTolerance = 0.1f;
constexpr float kRetrySeconds = 1;
/// The score of a road that cannot be taken.
constexpr int kClosed = std::numeric_limits<int>::max();

/// How crowded the road is; for a bridge, together with the best of the roads beyond it.
int ScoreOf(CustomerRoad& road) {
    if (road.CurrentRoadState() == CustomerRoad::RoadState::Full || !road.GetObject().IsActive()) {
        return kClosed;
    }
    if (!road.isBridge) {
        return road.currentCustomerCount;
    }
    int best = kClosed;
    for (const Ref<CustomerRoad>& beyond : road.connectedRoads) {
        // Counts all on the bridge as heading for the same road, plus the walker about to join.
        // With 2 on the bridge and 3 beyond, the score is 6, which fits a limit of 6 but not 5.
        const int score = road.currentCustomerCount + beyond->currentCustomerCount + 1;
        if (score <= beyond->maxCustomerCount) {
            best = std::min(best, score);
        }
    }
    return best;
}

} // namespace

void RoadController::OnCreate() {
    // The defaults are connected only where nobody listens yet, so an existing listener takes
    // their place.
    if (splineController->onControlPointReached.ListenerCount() == 0) {
        splineController->onControlPointReached.Connect(this, &RoadController::ControlCp);
    }
    if (splineController->onEndReached.ListenerCount() == 0) {
        splineController->onEndReached.Connect(this, &RoadController::AddOrRemoveCustomerToSpline);
    }
    ChangeSpeed();
}

void RoadController::ChangeSpeed() const {
    splineController->speed = speed;
    splineController->clamping = SplineClamping::Clamp;
}

void RoadController::FollowTarget() const {
    // Positions compare only along the same spline, so the manager renews these links when walkers
    // change roads.
    const bool isTooClose =
        roadControllerInFront &&
        roadControllerInFront->splineController->Position() - splineController->Position() < maxFollowDistance;
    if (isTooClose || isPaused) {
        splineController->speed = 0;
    } else if (std::abs(splineController->speed - speed) > kSpeedTolerance) {
        ChangeSpeed();
    }
}

void RoadController::ControlCp(const SplineMoveEvent& event) {
    if (!isPaused && RoadManager::Instance()->ControlCp(event.controlPoint)) {
        // Without the flag, `FollowTarget` would restore the speed at the next update.
        isPaused = true;
        splineController->Pause();
        ReportStop(true);
    }
}

void RoadController::ResumeCustomerMovement() {
    ReportStop(false);
    splineController->Play();
    isPaused = false;
}

void RoadController::ReportStop(bool isStopped) {
    if (stopPointReached) {
        stopPointReached->Raise(StopReport{this, isStopped});
    }
}

void RoadController::AddOrRemoveCustomerToSpline(const SplineMoveEvent& event) {
    StartRoutine(ChangeRoad());
}

Routine RoadController::ChangeRoad() {
    // A walker stopped at the very end of its road waits here for its release.
    while (isPaused) {
        co_await EndOfFrame();
    }
    const auto manager = RoadManager::Instance();
    const auto road = manager->FindCustomerRoadWithSpline(splineController->spline);
    auto next = TryGetEmptySpline(road);
    while (!next && !road->isLastRoad) {
        co_await Seconds(kRetrySeconds);
        next = TryGetEmptySpline(road);
    }
    // Cleared as it is read, so it holds for one arrival. The walker stays on this road's list.
    if (std::exchange(passOnce, false)) {
        co_return;
    }
    manager->DequequeCustomer(this, road);
    if (road->isLastRoad) {
        GetObject().Destroy();
    } else {
        // Nothing is awaited since `next` was chosen, so its room is still there. A full road
        // would ignore the walker, which has already left its old list.
        manager->EnqueueCustomer(this, next);
    }
}

Ref<CustomerRoad> RoadController::TryGetEmptySpline(Ref<CustomerRoad> road) {
    Ref<CustomerRoad> best;
    int bestScore = kClosed;
    for (const Ref<CustomerRoad>& candidate : road->connectedRoads) {
        // Being strictly less rules out closed roads, and leaves a tie to the road listed first.
        if (const int score = ScoreOf(*candidate); score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    // Also ends the pause once a retry finds room.
    isPaused = !best;
    return best;
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Sends walkers along short straight roads and checks how they queue, choose the next road and
 * stop to dance. Each road gets a template that builds a complete walker, and the road manager
 * keeps the list of walkers per road. Tests set limits and counts on the roads directly, let time
 * pass and compare positions and lists.
 */
#include "arcade_idle/characters/customer_animator_controller.h"
#include "arcade_idle/roads/road_controller.h"
#include "arcade_idle/roads/road_manager.h"
#include "engine/animation/animator.h"
#include "framework/events/event_listener.h"
#include "tests/support/app_test.h"

namespace Testing {
namespace {

using namespace VeskStudio;
using namespace VeskStudio::ArcadeIdleSystem;

Ref<RoadController> BuildWalker(Object& root) {
    const auto walker = root.AddComponent<RoadController>();
    walker->splineController = root.AddComponent<SplineFollower>();
    walker->speed = 1;
    // All walkers ask for the event by the same name, so a test with two of them also checks that
    // one stopping does not make the other dance.
    walker->stopPointReached = ObjectEvent::Named("StopPointReached");
    const auto dancer = root.AddComponent<CustomerAnimatorController>();
    dancer->roadController = walker;
    dancer->animator = root.AddComponent<Animator>();
    Bind(walker->stopPointReached, dancer, &CustomerAnimatorController::Twerk);
    return walker;
}

class RoadTest : public AppTest {
protected:
    /// Two units long, with a control point halfway.
    static Ref<CustomerRoad> AddRoad() {
        const auto road = Object::Create("Road").AddComponent<CustomerRoad>();
        const auto path = road->GetObject().AddComponent<Spline>();
        // Straight segments make the path exactly 2 units long, so a walker at speed 1 needs 2 s.
        path->smooth = false;
        for (const float x : {0.f, 1.f, 2.f}) {
            path->AddPoint({x, 0, 0});
        }
        road->roadControllerTemplate = {"Walker", BuildWalker};
        RoadManager::Instance()->customerRoads.push_back(road);
        return road;
    }

    static const std::vector<Ref<RoadController>>& WalkersOn(Ref<CustomerRoad> road) {
        return RoadManager::Instance()->customersPerRoad[road.Get()];
    }
};

TEST_F(RoadTest, WalkersQueueUpAtAClosedRoadAndLeaveTheMapOnceItOpens) {
    const auto first = AddRoad();
    const auto last = AddRoad();
    first->isSpawner = true;
    first->spawnRandomly = true;
    first->connectedRoads = {last};
    last->isLastRoad = true;
    RunFrames();
    last->maxCustomerCount = 0;
    RunFor(60s);
    // This has to be a copy, because the manager's own list changes as the walkers move on.
    const auto queue = WalkersOn(first);
    // Walkers stand 0.2 apart on 2 units, which makes 10 gaps and room for 11.
    ASSERT_EQ(queue.size(), 11U);
    for (int place = 1; place < 9; ++place) {
        EXPECT_NEAR(queue[place - 1]->splineController->Position() - queue[place]->splineController->Position(), 0.2f,
                    0.02f);
    }

    // Stops the spawning, or new walkers would keep coming and the map would never empty.
    first->StopAllRoutines();
    last->maxCustomerCount = 2;
    RunFor(1.1s);
    EXPECT_EQ(WalkersOn(last).front(), queue.front());
    RunFor(30s);
    EXPECT_FALSE(FindComponent<RoadController>());
    EXPECT_EQ(first->currentCustomerCount + last->currentCustomerCount, 0);
}

TEST_F(RoadTest, AWalkerTakesTheLeastCrowdedRoadAndABridgeOnlyWithRoomBeyond) {
    const auto fork = AddRoad();
    const auto beyond = AddRoad();
    fork->connectedRoads = {AddRoad(), AddRoad()};
    const auto& ways = fork->connectedRoads;
    ways[1]->connectedRoads = {beyond};
    RunFrames();
    beyond->maxCustomerCount = 4;
    const auto walker = fork->roadControllerTemplate.Instantiate();

    const struct {
        int onFirst, onSecond;
        bool secondIsBridge;
        int onBeyond, chosen;
    } kForks[] = {{3, 1, false, 0, 1}, {2, 2, false, 0, 0}, {9, 2, true, 2, 0}, {9, 2, true, 1, 1}, {4, 2, true, 1, 0}};
    // Fewer walkers win, and a tie goes to the first road. The bridge is refused when 2 on it and
    // 2 beyond fill the limit of 4, and taken at 2 + 1 = 3 if the first road holds 9. With 4 on
    // the first road, that road is chosen although the bridge has fewer.
    for (const auto& row : kForks) {
        ways[0]->currentCustomerCount = row.onFirst;
        ways[1]->currentCustomerCount = row.onSecond;
        ways[1]->isBridge = row.secondIsBridge;
        beyond->currentCustomerCount = row.onBeyond;
        EXPECT_EQ(walker->TryGetEmptySpline(fork), ways[row.chosen]) << &row - kForks;
    }
    // The counts of the last row still apply, where the first road was chosen, so it is being
    // inactive that rules it out.
    ways[0]->GetObject().SetActive(false);
    EXPECT_EQ(walker->TryGetEmptySpline(fork), ways[1]);
}

TEST_F(RoadTest, AWalkerDancesAtAStopUntilItIsReleased) {
    const auto road = AddRoad();
    road->isLastRoad = true;
    // The frame has to pass first, because the road finds its spline by then and the next line
    // reads it.
    RunFrames();
    RoadManager::Instance()->stoppingCPs = {road->roadSpline->controlPoints[1]};
    RoadManager::Instance()->CreateCustomer(road);
    RoadManager::Instance()->CreateCustomer(road);
    const auto walkers = WalkersOn(road);
    const auto isDancing = [&](int index) { return walkers[index]->GetComponent<Animator>()->GetBool("Dancing"); };
    RunFor(3s);
    EXPECT_TRUE(Near(walkers[0]->GetTransform().Position(), kRight));
    EXPECT_TRUE(isDancing(0));
    EXPECT_FALSE(isDancing(1));

    walkers[0]->ResumeCustomerMovement();
    // The second walker stands about 0.2 behind, so at speed 1 it reaches the stop well within 0.5
    // s.
    RunFor(0.5s);
    EXPECT_FALSE(isDancing(0));
    EXPECT_TRUE(isDancing(1));
    RunFor(1s);
    // From the stop it is 1 unit to the end, and 1.5 s have passed. The walker was removed there,
    // which empties the reference.
    EXPECT_FALSE(walkers[0]);
}

} // namespace
} // namespace Testing

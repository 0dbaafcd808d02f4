#include "engine/navigation/navigation.h"

#include <algorithm>
#include <random>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr float kStoppingDistance = 0.1f;

Object& AddBlock(Object& room, Vec3 at, Vec3 size, float turn = 0) {
    Object& block = room.AddChild("Block", {.at = at + kUp * size.y / 2.f, .turn = {0, turn, 0}});
    block.AddComponent<BoxCollider>(size);
    return block;
}

/// A wall across the room at x = 0, with a narrow door at z = 5.
void AddWallWithDoor(Object& room) {
    AddBlock(room, {0, 0, -2.75f}, {0.05f, 2, 14.5f});
    AddBlock(room, {0, 0, 7.75f}, {0.05f, 2, 4.5f});
}

class NavigationTest : public AppTest {
protected:
    static Ref<NavSurface> BuildRoom(const std::function<void(Object&)>& furnish = [](Object&) {}) {
        return Build([&](Object& room) {
                   room.AddComponent<NavSurface>();
                   AddBlock(room, -kUp, {20, 1, 20});
                   furnish(room);
               })
            .GetComponent<NavSurface>();
    }

    static Ref<NavAgent> AddAgent(Vec3 at) {
        const auto agent = Object::Create("Agent", {.at = at}).AddComponent<NavAgent>();
        agent->stoppingDistance = kStoppingDistance;
        return agent;
    }

    static Vec3 PositionOf(const Ref<NavAgent>& agent) { return agent->GetTransform().Position(); }

    /// Walks as a customer does: names the target in every frame, and judges arrival by the straight distance.
    bool WalkTo(const Ref<NavAgent>& agent, Vec3 target, Duration limit = 15s) {
        Vec3 before = PositionOf(agent);
        return RunUntil(
            [&] {
                EXPECT_LE(Distance(std::exchange(before, PositionOf(agent)), PositionOf(agent)),
                          agent->speed * frameSeconds + 0.011);
                agent->SetDestination(target);
                return Distance(PositionOf(agent), target) < agent->stoppingDistance;
            },
            limit);
    }
};

TEST_F(NavigationTest, OnlySolidSceneryInTheWayIsBakedHiddenFurnitureIncluded) {
    const auto surface = BuildRoom([](Object& room) {
        AddBlock(room, {-6, 0, 0}, {2, 1, 2}).SetActive(false);
        room.AddChild("Pillar", {.at = {-6, 1, 6}}).AddComponent<CapsuleCollider>(1.f, 3.f);
        AddBlock(room, {-2, 0, 0}, {2, 1, 2}).GetComponent<Collider>()->SetTrigger(true);
        AddBlock(room, {2, 0, 0}, {2, 1, 2}).AddComponent<RigidBody>();
        AddBlock(room, {6, 2, 0}, {2, 1, 2});
        AddBlock(room, {6, 0, 6}, {2, 0.02f, 2});
    });
    for (const Vec3 blocked : {Vec3{-6, 0, 0}, Vec3{-6, 0, 6}}) {
        EXPECT_NEAR(Distance(*Navigation::NearestPoint(blocked), blocked), 1.3f, 0.15f);
    }
    for (const Vec3 open : {Vec3{-2, 0, 0}, Vec3{2, 0, 0}, Vec3{6, 0, 0}, Vec3{6, 0, 6}}) {
        EXPECT_TRUE(Near(*Navigation::NearestPoint(open + kUp), open));
    }
    EXPECT_NEAR(Navigation::NearestPoint({1e6f, 0, 0})->x, 9.7f, 0.15f);

    surface->includeInactive = false;
    surface->Bake();
    EXPECT_TRUE(Near(*Navigation::NearestPoint({-6, 0, 0}), {-6, 0, 0}));
}

TEST_F(NavigationTest, WithoutAMeshNobodyMovesOrArrives) {
    Object::Create("Bare").AddComponent<NavSurface>();
    EXPECT_EQ(TakeLogged("there is no floor"), 1);
    const auto agent = AddAgent(kZero);
    EXPECT_FALSE(WalkTo(agent, {3, 0, 0}, 2s));
    EXPECT_EQ(agent->RemainingDistance(), HUGE_VALF);
    EXPECT_TRUE(Navigation::FindPath(kZero, kOne).corners.empty());

    const auto surface = BuildRoom();
    EXPECT_TRUE(WalkTo(agent, {3, 0, 0}));
    agent->SetDestination(kZero);
    surface->GetObject().DestroyNow();
    EXPECT_FALSE(WalkTo(agent, kZero, 2s));
}

TEST_F(NavigationTest, AnAgentTakesTheDoorAndKnowsTheDistanceFromTheStart) {
    BuildRoom(AddWallWithDoor);
    const auto agent = AddAgent({-5, 0, 0});
    EXPECT_EQ(agent->RemainingDistance(), HUGE_VALF);
    agent->SetDestination({5, 0, 0});
    EXPECT_NEAR(agent->RemainingDistance(), 14.2f, 0.4f);
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), Navigation::FindPath({-5, 0, 0}, {5, 0, 0}).Length());

    RunFor(1s);
    EXPECT_NEAR(Length(agent->Velocity()), agent->speed, 0.01f);
    EXPECT_LT(Angle(agent->GetTransform().Forward(), agent->Velocity()), 1);
    ASSERT_TRUE(RunUntil([&] { return PositionOf(agent).x > 0; }));
    EXPECT_NEAR(PositionOf(agent).z, 5, 0.3f);

    RunFor(2.5s);
    EXPECT_LT(agent->RemainingDistance(), kStoppingDistance);
    EXPECT_EQ(agent->Velocity(), kZero);

    EXPECT_TRUE(WalkTo(agent, {8, 0.08f, 0})) << "a mark that floats just above the floor";
}

TEST_F(NavigationTest, AGoalThatIsCutOffIsApproachedAndReported) {
    BuildRoom([](Object& room) { AddBlock(room, kZero, {0.1f, 2, 20}); });
    EXPECT_FALSE(Navigation::FindPath({-5, 0, 0}, {1, 0, 0}).complete);
    const auto agent = AddAgent({-5, 0, 0});
    EXPECT_FALSE(WalkTo(agent, {1, 0, 0}, 4s));
    EXPECT_NEAR(PositionOf(agent).x, -0.5f, 0.25f);
}

TEST_F(NavigationTest, ACustomerWalksIntoASeatAndLeavesItTheWaySheCame) {
    BuildRoom([](Object& room) {
        AddWallWithDoor(room);
        AddBlock(room, {-0.6f, 0, 0}, {1.2f, 0.5f, 4});
    });
    const auto agent = AddAgent({-5, 0, 0});
    ASSERT_TRUE(WalkTo(agent, {-0.9f, 0.5f, 0}));

    agent->SetEnabled(false);
    agent->GetTransform().SetPosition({-0.2f, 0.5f, 0});
    RunFor(1s);
    agent->SetEnabled(true);
    RunFor(1s);
    EXPECT_TRUE(Near(PositionOf(agent), {-0.2f, 0.5f, 0}));
    EXPECT_EQ(agent->RemainingDistance(), HUGE_VALF);
    EXPECT_TRUE(WalkTo(agent, {-4, 0, 0}, 1.5s));

    agent->offMeshReach = 0;
    EXPECT_FALSE(WalkTo(agent, {-0.9f, 0.5f, 0}, 2s));
    EXPECT_LT(PositionOf(agent).x, -1.4f);
}

TEST_F(NavigationTest, AgentsPassOneAnotherAndThoseWhoStand) {
    BuildRoom();
    const auto east = AddAgent({-5, 0, 0});
    const auto west = AddAgent({5, 0, 0});
    const auto crossing = AddAgent({-5, 0, 6});
    const auto standing = AddAgent({0, 0, 6});
    standing->SetEnabled(false);
    east->SetDestination({5, 0, 0});
    west->SetDestination({-5, 0, 0});
    crossing->SetDestination({5, 0, 6});

    for (int frame = 0; frame < 210; ++frame) {
        RunFrames();
        ASSERT_GT(Distance(PositionOf(east), PositionOf(west)), 0.5f);
        ASSERT_GT(Distance(PositionOf(crossing), PositionOf(standing)), 0.5f);
    }
    for (const auto& agent : {east, west, crossing}) {
        EXPECT_LT(agent->RemainingDistance(), kStoppingDistance);
    }
}

TEST_F(NavigationTest, TwoCrowdsGetThroughOneDoorToSharedPointsAtAnyFrameRate) {
    BuildRoom(AddWallWithDoor);
    for (const int rate : {20, 60, 144}) {
        frameSeconds = 1.0 / rate;
        std::vector<Ref<NavAgent>> agents;
        for (int i = 0; i < 30; ++i) {
            const float side = i % 2 == 0 ? 1 : -1;
            agents.push_back(AddAgent({side * 5, 0, static_cast<float>(i % 7)}));
            agents.back()->SetDestination({-side * 4, 0, 2});
        }
        RunFor(6s);
        for (const auto& agent : agents) {
            EXPECT_TRUE(Near(PositionOf(agent), *agent->Destination(), kStoppingDistance)) << rate;
            agent->GetObject().Destroy();
        }
    }
}

TEST_F(NavigationTest, EveryErrandInAClutteredRoomEndsInGoodTime) {
    std::mt19937 random(7);
    const auto anywhere = [&] {
        const auto across = [&] { return static_cast<float>(random() % 1800) / 100 - 9; };
        return Vec3{across(), 0, across()};
    };
    BuildRoom([&](Object& room) {
        for (int i = 0; i < 30; ++i) {
            const Vec3 at = anywhere();
            AddBlock(room, at, {1.6f, 1, 0.7f}, static_cast<float>(i % 6 * 30));
        }
    });
    frameSeconds = 1.0 / 30;
    const auto agent = AddAgent(anywhere());
    for (int errand = 0; errand < 150; ++errand) {
        const Vec3 target = anywhere();
        agent->SetDestination(target);
        const Duration inGoodTime(agent->RemainingDistance() / agent->speed + 0.4);
        ASSERT_TRUE(WalkTo(agent, target, inGoodTime)) << errand;
    }
}

TEST_F(NavigationTest, AJoystickSlidesAnAgentAlongAWallAtAnyFrameRate) {
    BuildRoom([](Object& room) { AddBlock(room, {0, 0, 1}, {16, 1, 0.1f}); });
    for (const int rate : {20, 144}) {
        frameSeconds = 1.0 / rate;
        const Vec3 stride = Vec3{3, 0, 4} / static_cast<float>(rate);
        const auto moved = AddAgent({-7, 0, 0});
        const auto led = AddAgent({0, 0, 0});
        led->stoppingDistance = led->offMeshReach = 0;
        led->speed = 5;
        led->acceleration = 1000;
        for (int frame = 0; frame < 2 * rate; ++frame) {
            moved->Move(stride);
            led->SetDestination(PositionOf(led) + stride);
            RunFrames();
        }
        EXPECT_TRUE(Near(PositionOf(moved), {-1, 0, 0.6f}, 0.12f)) << rate;
        EXPECT_TRUE(Near(moved->Velocity(), {3, 0, 0}, 0.1f)) << rate;
        EXPECT_TRUE(Near(PositionOf(led), {6, 0, 0.6f}, 0.12f)) << rate;
        moved->GetObject().DestroyNow();
        led->GetObject().DestroyNow();
    }
}

} // namespace
} // namespace Engine

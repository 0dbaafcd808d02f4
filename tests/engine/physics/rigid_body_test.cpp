/*
 * Builds small scenes of floors, blocks and bodies, lets simulated time pass, and compares where
 * the bodies end up, how fast they go and whether they rest. Tests that call Restart() build their
 * scene anew afterwards. A runner turns its velocity into body moves inside the physics step, so a
 * velocity set between frames shows only once more frames run. Expected heights follow from the
 * floor's top lying at zero: a crate of side 1 rests with its centre at 0.5.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Engine {
namespace {

using namespace Testing;

// Asks its body to move one step ahead and to face that way, so the object must also have a
// RigidBody. Disabling this component stops the requests but leaves the body simulated.
class Runner final : public Component {
public:
    Vec3 velocity;

private:
    void OnPhysicsStep() override {
        GetComponent<RigidBody>()->MovePosition(GetTransform().Position() + velocity * Time::Delta());
        GetComponent<RigidBody>()->MoveRotation(LookRotation(velocity));
    }
};

class RigidBodyTest : public PhysicsFixture {
protected:
    /// Throws bills up from one spot, and returns where they come to rest.
    std::vector<Vec3> ScatterBills(int count, LayerMask contactLayers) {
        AddFloor();
        std::vector<Ref<RigidBody>> bills;
        for (int i = 0; i < count; ++i) {
            const auto bill = bills.emplace_back(AddCrate({0, 1, 0}, {0.5f, 0.04f, 0.25f}));
            // Being on layer 1, the bills pass through each other when the contact mask is
            // LayerBit(0), and pile up when it is kAllLayers.
            bill->GetObject().layer = 1;
            bill->GetComponent<Collider>()->SetContactLayers(contactLayers);
            // The throw leans 12 degrees from straight up, and its heading turns by 47 degrees a
            // bill. For i = 7 the heading is 329 degrees and the speed 4 + 7 % 5 = 6.
            bill->SetVelocity(Euler(12, 47.f * static_cast<float>(i), 0) * kUp * (4 + static_cast<float>(i % 5)));
            // This asks for a spin of about 156, the length of the vector, and the next line
            // expects it to come back cut to the body's maximum.
            bill->SetAngularVelocity({90, 90, 90});
            EXPECT_NEAR(Length(bill->AngularVelocity()), bill->maxAngularVelocity, 1e-3f);
            RunFrames(7);
        }
        EXPECT_TRUE(
            RunUntil([&] { return std::ranges::all_of(bills, [](auto bill) { return bill->IsResting(); }); }, 5s));
        std::vector<Vec3> places;
        for (const auto& bill : bills) {
            places.push_back(PositionOf(bill));
        }
        return places;
    }

    static Ref<Runner> AddRunner(Vec3 at, Vec3 velocity) {
        Object& object = Object::Create("Runner", {.at = at});
        object.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
        object.AddComponent<RigidBody>()->constraints = RigidBodyConstraints::FreezeRotation;
        const auto runner = object.AddComponent<Runner>();
        runner->velocity = velocity;
        return runner;
    }
};

TEST_F(RigidBodyTest, ThrownBillsComeToRestOnAThinFloor) {
    for (const Vec3 place : ScatterBills(60, LayerBit(0))) {
        // A bill lying flat has its centre at 0.02, half its thickness, and one standing on its
        // longest side at 0.25. A lower centre would mean that it sank into the floor.
        EXPECT_GT(place.y, 0.01f);
        EXPECT_LT(place.y, 0.26f);
        EXPECT_LT(Length(place), 4.5f);
    }
}

TEST_F(RigidBodyTest, AHeapSettlesTheSameWayInEveryRun) {
    const std::vector<Vec3> first = ScatterBills(25, kAllLayers);
    Restart();
    // The places are compared exactly, with no tolerance, so the smallest difference in the order
    // or the arithmetic of the contacts fails the test.
    EXPECT_EQ(ScatterBills(25, kAllLayers), first);
}

TEST_F(RigidBodyTest, DragAndConstraintsShapeAFall) {
    const auto feather = AddCrate(kZero);
    // Drag takes away 5 times the velocity each second, so the fall levels off where that equals
    // gravity, at a fifth of kGravity. After 2 seconds the remaining difference is far below the
    // tolerance.
    feather->drag = 5;
    const auto bead = AddCrate({5, 0, 0});
    // With just x left free, gravity, the spin and the other two parts of the velocity must have
    // no effect. In 2 seconds at speed 1 the bead goes from 5 to 7.
    bead->constraints = RigidBodyConstraints::FreezeAll & ~RigidBodyConstraints::FreezePositionX;
    bead->SetVelocity({1, 1, 1});
    bead->SetAngularVelocity(kOne);
    RunFor(2s);

    EXPECT_TRUE(Near(feather->Velocity(), Physics::kGravity / 5.f, 0.01f));
    EXPECT_TRUE(Near(PositionOf(bead), {7, 0, 0}, 0.05f));
    EXPECT_EQ(bead->GetTransform().Rotation(), kNoRotation);
}

TEST_F(RigidBodyTest, ARestingBodyCarriesOthersAndFallsWhenItsSupportGoes) {
    AddFloor();
    const auto table = AddBlock({0, 0.5f, 0}, {3, 1, 3});
    const auto lower = AddCrate({0, 1.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return lower->IsResting(); }));
    const auto upper = AddCrate({0, 3, 0});
    RunFor(3s);
    EXPECT_TRUE(lower->IsResting() && upper->IsResting());
    EXPECT_NEAR(PositionOf(upper).y, 2.5f, 0.03f);

    // Both crates are at rest by now, so they must be woken by the loss of the table. Each then
    // drops by the table's height of 1.
    table->GetObject().Destroy();
    RunFor(3s);
    EXPECT_NEAR(PositionOf(lower).y, 0.5f, 0.03f);
    EXPECT_NEAR(PositionOf(upper).y, 1.5f, 0.03f);
}

TEST_F(RigidBodyTest, ABodyMadeKinematicStaysWhereItIsPutAndCanBeThrownAgain) {
    AddFloor();
    const auto bill = AddCrate({0, 3, 0});
    RunFor(0.3s);
    bill->SetKinematic(true);
    bill->GetTransform().SetParent(Object::Create("Camera", {.at = {0, 9, 0}}).GetTransform());
    bill->GetTransform().SetLocalPosition(kForward);
    // A body with no extent must still follow its parent: the camera's height of 9 plus one unit
    // forward gives {0, 9, 1}.
    bill->GetTransform().SetLocalScale(0);
    RunFor(1s);
    EXPECT_TRUE(Near(PositionOf(bill), {0, 9, 1}));

    bill->GetObject().SetActive(false);
    bill->GetObject().SetActive(true);
    bill->GetTransform().SetParent({});
    bill->GetTransform().SetLocalScale(2);
    bill->GetTransform().SetPosition({4, 2, 0});
    // The body is released after its new place and size are set, so it falls from there. At scale
    // 2 its half height is 1, which is where its centre comes to rest.
    bill->SetKinematic(false);
    RunFor(2s);
    EXPECT_TRUE(Near(PositionOf(bill), {4, 1, 0}, 0.03f));
}

TEST_F(RigidBodyTest, AKinematicBodyPushesARestingOneOfSeveralParts) {
    AddFloor();
    // The body has no collider on its own object; the two boxes added as children give it its
    // shape.
    const auto dumbbell = Object::Create("Dumbbell", {.at = {2, 0.5f, 0}}).AddComponent<RigidBody>();
    dumbbell->GetObject().Add<BoxCollider>("Left", {.at = {0, 0, -1}});
    dumbbell->GetObject().Add<BoxCollider>("Right", {.at = {0, 0, 1}});
    ASSERT_TRUE(RunUntil([&] { return dumbbell->IsResting(); }));

    const auto plough = AddCrate({0, 0.5f, 0}, {1, 1, 6}, RigidBody::Kind::Kinematic);
    plough->GetObject().AddComponent<Runner>()->velocity = {2, 0, 0};
    // The runner turns the plough to face along x, which swings its local x axis onto the world's
    // z axis. The long side must therefore be local x to reach both boxes, and the half widths of
    // 0.5 each put the dumbbell 1 ahead.
    plough->GetComponent<BoxCollider>()->SetSize({6, 1, 1});
    RunFor(2s);
    EXPECT_TRUE(Near(PositionOf(dumbbell), PositionOf(plough) + kRight, 0.1f));
    EXPECT_TRUE(Near(plough->Velocity(), {2, 0, 0}, 0.01f));
}

TEST_F(RigidBodyTest, ACharacterSlidesEvenlyAlongARowOfFurnitureAtAnyFrameRate) {
    for (const int rate : {20, 30, 60, 75, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1.0 / rate;
        Restart();
        AddFloor();
        // Fourteen blocks of width 1 stand side by side with their fronts at z = 1. A capsule of
        // radius 0.3 slides along them at z = 0.7, crossing a seam at each unit of x.
        for (int i = -2; i < 12; ++i) {
            AddBlock({static_cast<float>(i), 0.5f, 1.5f}, kOne);
        }
        const auto runner = AddRunner(kZero, {3, 0, 4});
        // The faster rates also cover a runner whose height is held by a constraint instead of by
        // the floor.
        if (rate > 60) {
            const auto body = runner->GetComponent<RigidBody>();
            body->constraints = body->constraints | RigidBodyConstraints::FreezePositionY;
            body->useGravity = false;
        }
        RunFor(0.5s);

        for (int frame = 0; frame < 2 * rate; ++frame) {
            const Vec3 before = PositionOf(runner);
            RunFrames();
            // Checking the speed frame by frame catches a stutter that the average over the whole
            // run would hide.
            ASSERT_TRUE(Near((PositionOf(runner) - before) * static_cast<float>(rate), {3, 0, 0}, 0.15f)) << frame;
            ASSERT_NEAR(PositionOf(runner).z, 0.7f, 0.01f);
        }
    }
}

TEST_F(RigidBodyTest, ACharacterIsHeldByACornerOfThinWallsHoweverFastItRuns) {
    AddFloor();
    AddBlock({0, 1, 2}, {10, 2, 0.05f});
    AddBlock({2, 1, 0}, {0.05f, 2, 10});
    // At a speed of 50 the runner crosses the thickness of a wall in a thousandth of a second. It
    // must stop at 2 - 0.025 - 0.3 = 1.675 on both axes.
    const auto runner = AddRunner(kZero, {40, 0, 30});
    RunFor(1s);
    EXPECT_TRUE(Near(PositionOf(runner), {1.675f, 0, 1.675f}, 0.01f));

    // Without new move requests, the body must keep no speed from the earlier ones, or it would
    // drift away from where it is put.
    runner->SetEnabled(false);
    runner->GetTransform().SetPosition({-3, 0, 0});
    RunFor(1s);
    EXPECT_TRUE(Near(PositionOf(runner), {-3, 0, 0}, 0.01f));
    EXPECT_TRUE(runner->GetComponent<RigidBody>()->IsResting());
}

TEST_F(RigidBodyTest, ACharacterThatWasShovedRunsWhereItIsMoved) {
    const auto shoved = AddRunner(kZero, kZero);
    const auto body = shoved->GetComponent<RigidBody>();
    body->constraints = body->constraints | RigidBodyConstraints::FreezePositionY;
    body->useGravity = false;
    shoved->SetEnabled(false);
    const auto walker = AddRunner({-1, 0, 0}, {2, 0, 0});
    walker->GetComponent<RigidBody>()->SetKinematic(true);
    RunFor(0.6s);
    ASSERT_GT(PositionOf(shoved).x, 0.4f);

    // Running back as fast as it was shoved, it must not stand still.
    walker->GetObject().SetActive(false);
    // If the speed gained from the shove were simply added to this one, the two would cancel out.
    shoved->velocity = {-2, 0, 0};
    shoved->SetEnabled(true);
    RunFor(0.1s);
    const Vec3 start = PositionOf(shoved);
    RunFor(0.5s);
    EXPECT_TRUE(Near(PositionOf(shoved), start + Vec3{-1, 0, 0}, 0.05f));
}

} // namespace
} // namespace Engine

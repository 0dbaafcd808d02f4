#include "engine/physics/joint.h"

#include "tests/engine/physics/physics_fixture.h"

namespace Engine {
namespace {

using namespace Testing;

class JointTest : public PhysicsFixture {
protected:
    /// A door two units wide, hung at the origin.
    static Ref<HingeJoint> AddDoor() {
        const auto hinge = AddCrate({1, 1, 0}, {2, 2, 0.1f})->GetObject().AddComponent<HingeJoint>();
        hinge->anchor = {-1, 0, 0};
        hinge->axis = kUp;
        return hinge;
    }

    /// Slots one above the other on a carrier's back, each tied to the one below.
    template <class Kind>
    static std::vector<Ref<Kind>> AddTower(Object& carrier) {
        std::vector<Ref<Kind>> joints;
        Ref<RigidBody> below = carrier.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
        for (int row = 0; row < 10; ++row) {
            const auto slot = carrier.Add<RigidBody>("Slot", {.at = kUp * 0.2f * static_cast<float>(row)});
            slot->useGravity = false;
            slot->drag = 1;
            const auto joint = joints.emplace_back(slot->GetObject().AddComponent<Kind>());
            joint->connectedBody = std::exchange(below, slot);
            joint->massScale = 0.7f;
            joint->connectedMassScale = 0.5f;
        }
        return joints;
    }

    void Carry(Object& carrier) {
        for (int step = 0; step < 50; ++step) {
            carrier.GetTransform().Translate(kForward * 0.08f);
            RunFrames();
        }
    }
};

TEST_F(JointTest, AMotorTurnsAHingeUpToItsLimit) {
    const auto door = AddDoor();
    door->useMotor = door->useLimits = true;
    door->motor = {.targetVelocity = 30, .force = 100};
    door->limits = {.min = -10, .max = 90};
    RunFor(1s);
    EXPECT_NEAR(door->Angle(), 30, 2);

    RunFor(3s);
    EXPECT_NEAR(door->Angle(), 90, 1);
    EXPECT_TRUE(Near(PositionOf(door), {0, 1, -1}, 0.03f));
}

TEST_F(JointTest, OnlyAMotorThatDoesNotSpinFreelyBrakes) {
    const auto door = AddDoor();
    door->useMotor = true;
    door->motor = {.targetVelocity = 90, .force = 100, .freeSpin = true};
    RunFor(0.2s);
    door->motor.targetVelocity = 10;
    RunFor(0.2s);
    EXPECT_NEAR(door->GetComponent<RigidBody>()->AngularVelocity().y * kRadToDeg, 90, 5);

    door->motor.freeSpin = false;
    RunFor(0.2s);
    EXPECT_NEAR(door->GetComponent<RigidBody>()->AngularVelocity().y * kRadToDeg, 10, 1);
}

TEST_F(JointTest, APushedDoorOpensAndItsMotorBringsItBack) {
    const auto door = AddDoor();
    door->useMotor = true;
    door->motor.force = 5;
    const auto runner = AddCrate({1.4f, 1, -2}, {0.5f, 1, 0.5f}, RigidBody::Kind::Kinematic);
    float widest = 0;
    for (int step = 0; step < 400; ++step) {
        runner->GetTransform().Translate(kForward * 0.12f);
        door->motor.targetVelocity = -door->Angle();
        RunFrames();
        widest = std::min(widest, door->Angle());
    }
    EXPECT_LT(widest, -45);
    EXPECT_TRUE(Near(PositionOf(door), {1, 1, 0}, 0.05f));
}

TEST_F(JointTest, AFixedTowerIsCarriedAlongAndTakesNewAnchors) {
    Object& carrier = Object::Create("Carrier");
    const auto tower = AddTower<FixedJoint>(carrier);
    Carry(carrier);
    RunFor(2s);
    EXPECT_TRUE(Near(PositionOf(tower.back()), {0, 1.8f, 4}, 0.03f));

    tower[5]->autoConfigureConnectedAnchor = false;
    tower[5]->connectedAnchor = {0, 0.7f, 0};
    carrier.GetTransform().SetPositionAndRotation({20, 0, 0}, Euler(0, 90, 0));
    RunFor(2s);
    EXPECT_TRUE(Near(PositionOf(tower.back()), {20, 2.3f, 0}, 0.03f));

    tower[3]->GetObject().Destroy();
    RunFrames(3);
    carrier.Destroy();
    RunFrames(3);
}

TEST_F(JointTest, AHingedTowerSwaysWithinItsLimits) {
    Object& carrier = Object::Create("Carrier");
    const auto tower = AddTower<HingeJoint>(carrier);
    for (const auto& hinge : tower) {
        hinge->useLimits = true;
        hinge->limits = {.min = -3, .max = 3};
    }
    Carry(carrier);

    EXPECT_LT(tower.back()->GetTransform().LocalPosition().z, -0.05f);
    for (const auto& hinge : tower) {
        EXPECT_LT(std::abs(hinge->Angle()), 4);
    }
}

} // namespace
} // namespace Engine

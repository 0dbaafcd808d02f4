/*
 * Drives the salon's models through their animators in a running app and checks where bodies and
 * parts end up. The helpers set animator parameters on a character rig, the tests let time pass,
 * and chest positions and state names are then compared with the layout. A parameter change shows
 * only after time has run, so each reading follows a RunFor or RunUntil.
 */
#include "apps/salon/models/care_machine_model.h"
#include "apps/salon/models/customer_model.h"
#include "apps/salon/models/desks.h"
#include "apps/salon/models/staff_model.h"
#include "apps/salon/models/supplies.h"
#include "tests/support/app_test.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;
using SalonModelsTest = AppTest;

/// Breathing and bobbing move the chest by less than this.
constexpr float kSway = 0.07f;

Vec3 HipsOf(const CharacterRig& rig) {
    return rig.chest->GetTransform().Position();
}

// Leaves the pose flags alone, so a caller whose character is in a pose clears that flag first.
void Move(const CharacterRig& rig, float gait) {
    rig.animator->SetBool("MovementBlend", true);
    rig.animator->SetFloat("MovementFloat", gait);
}

void Pose(const CharacterRig& rig, std::string_view pose) {
    rig.animator->SetBool("MovementBlend", false);
    rig.animator->SetBool(pose, true);
}

TEST_F(SalonModelsTest, AtEveryMachineBothTakeTheirPlacesAndLeaveThemAgain) {
    for (const auto& [care, name] : Enumerators<CareType>()) {
        SCOPED_TRACE(name);
        CareMachineModel machine;
        CharacterRig customer;
        CharacterRig worker;
        Object& station = Build([&](Object& root) {
            machine = AddCareMachineModel(root, care);
            // The remainder keeps the model index in range should there be more cares than
            // customer models.
            customer = AddCustomerModel(machine.seat->GetObject(), static_cast<int>(care) % kCustomerModelCount).rig;
            worker = AddStaffModel(machine.workPoint->GetObject(), StaffRole::Worker).rig;
        });
        for (const Bounds& obstacle : machine.obstacles) {
            // Clamping gives the box's nearest point: for a box that ends at x = 1 and a place at
            // x = 1.5 the gap is 0.5. A place inside the box gives 0 and fails.
            for (const Vec3 point : {machine.seat->Position(), machine.workPoint->Position()}) {
                EXPECT_GT(Distance(point, glm::clamp(point, obstacle.min, obstacle.max)), kCharacterRadius);
            }
        }

        // The care's enumerator name is both the animator flag and the state name, so the two must
        // be renamed together.
        Pose(customer, name);
        Pose(worker, name);
        RunFor(1s);
        EXPECT_TRUE(Near(HipsOf(customer), LayoutOf(care).hips, kSway));
        EXPECT_EQ(worker.animator->CurrentState(), name);

        customer.animator->SetBool(name, false);
        Move(customer, 0.2f);
        RunFor(0.7s);
        EXPECT_TRUE(Near(HipsOf(customer), machine.seat->Position() + kUp * kHipHeight, kSway));
        station.DestroyNow();
    }
}

TEST_F(SalonModelsTest, ACustomerSitsInAWaitingChairAndYawnsStraightOutOfTheSpa) {
    CharacterRig customer;
    Bounds chair;
    Build([&](Object& root) {
        const WaitingChairModel model = AddWaitingChairModel(root, kWhite);
        chair = model.obstacle;
        customer = AddCustomerModel(model.sitPoint->GetObject(), 0).rig;
    });
    Move(customer, 1);
    RunFor(1s);
    EXPECT_TRUE(chair.Contains(HipsOf(customer)));
    Move(customer, 0.2f);
    RunFor(0.7s);
    EXPECT_FALSE(chair.Contains(HipsOf(customer)));

    Pose(customer, "Spa");
    RunFor(1s);
    // No time passes between clearing one flag and setting the other, so the animator meets both
    // changes at once.
    customer.animator->SetBool("Spa", false);
    Pose(customer, "Yawn");
    RunFor(0.7s);
    EXPECT_EQ(customer.animator->CurrentState(), "Yawn");
}

TEST_F(SalonModelsTest, AMachineMovesWhicheverLookIsShownAndSleepsBetweenCares) {
    CareMachineModel machine;
    Build([&](Object& root) { machine = AddCareMachineModel(root, CareType::Solarium); });
    // The lid is read from the last look while the first is hidden, so an animation bound to the
    // first look alone would fail.
    machine.looks.front()->SetActive(false);
    machine.looks.back()->SetActive(true);
    const Ref<Transform> lid = machine.looks.back()->GetTransform().Find("Model/Moving");
    RunFor(1s);
    const Quat open = lid->Rotation();

    machine.animator->SetTrigger("Care");
    RunFor(1s);
    EXPECT_GT(Angle(lid->Rotation(), open), 15);

    machine.animator->SetTrigger("Idle");
    RunFor(1s);
    EXPECT_LT(Angle(lid->Rotation(), open), 1);
    EXPECT_FALSE(machine.animator->IsAwake());
}

// Counts the truck's requests. The test never calls Unload itself, so the count shows calls that
// arrive through the name registered in Describe.
class Unloader final : public Component {
public:
    int calls = 0;

    void Unload() { ++calls; }
    static void Describe(auto& type) { type.Method("TruckReadyUnloadingProcess", &Unloader::Unload); }
};

TEST_F(SalonModelsTest, TheTruckAsksToBeUnloadedOnceParkedOnEveryTrip) {
    TruckModel truck;
    Object& bay = Build([&](Object& root) { truck = AddTruckModel(root); });
    const Ref<Unloader> unloader = bay.AddComponent<Unloader>();
    const Ref<Transform> van = bay.GetTransform().Find("Van");

    for (const int trip : {1, 2}) {
        RunFor(3s);
        EXPECT_FALSE(van->GetObject().IsActive());

        truck.animator->SetTrigger("OutOfStock");
        // The count is not reset between trips: it must reach 1, then 2, and a trip without a
        // request times out.
        ASSERT_TRUE(RunUntil([&] { return unloader->calls == trip; }, 5s));
        RunFor(2s);
        EXPECT_TRUE(van->GetObject().IsActive());
        EXPECT_TRUE(Near(van->Position(), kZero));
        truck.animator->SetTrigger("GoAway");
    }
}

} // namespace
} // namespace Game::Orchidia

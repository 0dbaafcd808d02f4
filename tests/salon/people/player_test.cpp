/*
 * Drives the avatar with the joystick or puts her into zones, and checks movement, collisions,
 * upgrades, carrying and paying. Most tests open a salon, place or steer the avatar, let time run
 * and then compare positions or states with those before. Upgrades are raised on the same channel
 * for players and workers, so a test can see who reacts. Payments go to a RecordingZone, which
 * stands in for a real zone and keeps the pulses.
 */
#include "salon/characters/player.h"

#include "apps/common/character/character_rig.h"
#include "engine/storage/save_store.h"
#include "framework/managers/sound_manager.h"
#include "salon/camera/camera_manager.h"
#include "salon/characters/character_upgrade.h"
#include "salon/characters/currency_transfer.h"
#include "salon/characters/stack.h"
#include "salon/core/payloads.h"
#include "salon/economy/currency_manager.h"
#include "salon/reception/queue.h"
#include "salon/supplies/storage.h"
#include "salon/supplies/truck.h"
#include "salon/zones/transfer_zone.h"
#include "tests/salon/test_salon.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

using enum CareType;

/// Takes each pulse from the wallet, and notes it down.
struct RecordingZone final : Component, ITransferZone {
    std::vector<int> pulses;
    int stops = 0;

    Ref<Transform> GetTransferPoint() const override { return GetTransform(); }
    void UpdateContent() override {}
    // Taking the money out of the wallet is part of the job: the next pulse is limited by what is
    // left there.
    void StartPaymentSequence(int quantity) override {
        pulses.push_back(quantity);
        CurrencyManager::Instance()->RemoveAmount(CurrencyType::Dollar, quantity);
    }
    void StopPaymentEffect() override { ++stops; }
    void StartTransfer(Ref<ISnapper>) override {}
    void StopTransfer(Ref<ISnapper>) override {}
};

class PlayerTest : public SalonTest {
protected:
    Vec3 Position() const { return salon.player->GetTransform().Position(); }
    float Gait() const { return salon.player->characterAnimationControl->animator->GetFloat("MovementFloat"); }
    static void Upgrade(CharacterType who, CharacterUpgradeType stat) {
        // Goes through the channel and not to a character, so that whoever listens for this kind
        // of character gets it.
        SalonChannels::StatUpgraded()->Raise(StatUpgrade{who, stat});
    }
};

TEST_F(PlayerTest, TheJoystickMovesAndTurnsTheAvatarInEachMovementType) {
    for (const MovementType type : {MovementType::Physical, MovementType::Translate, MovementType::Navmesh}) {
        SCOPED_TRACE(EnumName(type));
        Open({.movementType = type});
        const Vec3 start = Position();
        Steer(kRight);
        RunFor(1s);
        // The margin leaves room for getting up to speed and turning.
        EXPECT_TRUE(Near(Position(), start + kRight * kTestPlayerSpeed, 0.7f));
        EXPECT_TRUE(Near(salon.player->GetTransform().Forward(), kRight, 0.01f));
        EXPECT_EQ(salon.player->GetMovementState(), MovementState::Running);

        host.input.Lift();
        // A few frames to come to rest before the position is noted; after that she must not
        // drift.
        RunFrames(4);
        const Vec3 stop = Position();
        RunFor(1s);
        EXPECT_TRUE(Near(Position(), stop));
        EXPECT_EQ(salon.player->GetMovementState(), MovementState::Idle);
    }
}

TEST_F(PlayerTest, TheAvatarCannotWalkThroughSomebodyWhoStands) {
    Open({.machines = {HairCut}, .workers = 1});
    const Ref<Customer> customer = Admit({HairCut});
    ASSERT_TRUE(Reaches(customer, CustomerState::Reception));
    // A worker still on his way would move by himself and spoil the check that he was not pushed.
    ASSERT_TRUE(RunUntil([] { return Workers()[0]->GetState() == WorkerState::Idle; }));
    for (const Ref<Component> person : {Ref<Component>(customer), Ref<Component>(Workers()[0])}) {
        SCOPED_TRACE(person->GetObject().Path());
        const Vec3 at = person->GetTransform().Position();
        // Starts 1.5 short of the person and steers straight at them.
        salon.player->GetTransform().SetPosition(at - kForward * 1.5f);
        Steer(kForward);
        float closest = 1.5f;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            // Kept over all frames, since the final position alone would not tell whether she had
            // passed through. Two characters touch at twice the radius; 0.02 is the margin for the
            // contact.
            closest = std::min(closest, Distance(Flat(Position()), Flat(at)));
        }
        EXPECT_GT(closest, 2 * kCharacterRadius - 0.02f);
        EXPECT_TRUE(Near(person->GetTransform().Position(), at));
    }
}

TEST_F(PlayerTest, ASeatedCustomerLeavesTheFloorInFrontOfHerMachineFree) {
    Open({.machines = {HairCut}});
    const Ref<Customer> customer = Seat({HairCut});
    RunFor(1s);
    const Vec3 entry = customer->GetTransform().Position();
    // From 1.5 on one side to more than 1 on the other, the way leads right across the customer's
    // position.
    salon.player->GetTransform().SetPosition(entry - kRight * 1.5f);
    Steer(kRight);
    RunFor(0.75s);
    EXPECT_GT(Position().x, entry.x + 1);
}

TEST_F(PlayerTest, ACustomerWalksRoundTheAvatarAndPushesHerOnlyOffItsOwnSpot) {
    Open({.machines = {HairCut}});
    const Vec3 inTheWay{-6, 0, -7};
    salon.player->GetTransform().SetPosition(inTheWay);
    const Ref<Customer> first = Admit({HairCut});
    ASSERT_TRUE(Reaches(first, CustomerState::Reception));
    // The customer reached the reception although the avatar stood in the way, and the avatar has
    // hardly moved, so the customer went round her.
    EXPECT_TRUE(Near(Position(), inTheWay, 0.05f));

    // The first customer is still at the reception, so the second needs this queue point and has
    // to push the avatar off it.
    salon.player->GetTransform().SetPosition(salon.reception->queue->queuePoints[1]->Position());
    const Ref<Customer> second = Admit({HairCut});
    ASSERT_TRUE(Reaches(second, CustomerState::Reception));
    RunFor(0.5s);
    const Vec3 pushed = Position();
    RunFor(1s);
    // Once pushed clear she must come to rest, not be shoved on frame after frame.
    EXPECT_TRUE(Near(Position(), pushed, 0.01f));
    EXPECT_GT(Distance(Flat(Position()), Flat(second->GetTransform().Position())), 2 * kCharacterRadius - 0.02f);
}

TEST_F(PlayerTest, TheAvatarStandsStillDuringACameraShow) {
    Open({});
    const Vec3 start = Position();
    CameraManager::Instance()->SetPermanentCamera(salon.reception->upgradeVirtualCam);
    // The joystick stays held for the rest of the test. It has no effect during the show and works
    // again afterwards without a new touch.
    Steer(kRight);
    RunFor(1s);
    EXPECT_TRUE(Near(Position(), start));

    CameraManager::Instance()->TurnInitialCamera();
    RunFor(0.5s);
    EXPECT_GT(Position().x, start.x + 1);
    EXPECT_EQ(salon.player->GetMovementState(), MovementState::Running);
}

TEST_F(PlayerTest, WorkSpeedShortensCaresButNotRegistrations) {
    Open({.machines = {HairWash, HairDye}});
    Upgrade(CharacterType::Player, CharacterUpgradeType::WorkSpeed);
    Seat({HairWash});
    RunFor(1s);
    StandIn(Machine(HairWash)->workZone, 2s);
    StepAway();
    // Of 4 s, 2 s are left; the upgrade takes 1 s off both.
    StandIn(Machine(HairWash)->workZone, 0.05s);
    // With the second taken off, the care lasts 3 s, of which 2 are done and 1 is left. That last
    // second is over after 0.05 + 1.1 s.
    EXPECT_NEAR(salon.player->careFillImage->fillAmount, 2.f / 3, 0.05f);
    RunFor(1.1s);
    EXPECT_FALSE(Machine(HairWash)->HasACustomer());

    ASSERT_TRUE(Reaches(Admit({HairDye}), CustomerState::Reception));
    StandIn(salon.reception->workZone, 1.8s);
    // After 1.8 s the registration must still be running.
    EXPECT_TRUE(salon.player->InWorkProcess());
}

TEST_F(PlayerTest, TheSoundOfACareEndsWhenThePlayerOrTheLevelLeaves) {
    Open({.machines = {HairWash}});
    // The sound source outlives the level, so a restart does not silence it by destroying it; it
    // has to be switched off.
    const Object& loop = SoundManager::Instance()->careLoopSource->GetObject();
    Seat({HairWash});
    StandIn(Machine(HairWash)->workZone, 1s);
    EXPECT_TRUE(loop.IsActive());
    StepAway();
    EXPECT_FALSE(loop.IsActive());

    StandIn(Machine(HairWash)->workZone, 0.1s);
    ASSERT_TRUE(loop.IsActive());
    RestartLevel();
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(PlayerTest, AStatUpgradeReachesOnlyItsKindOfCharacterAndIsSaved) {
    Open({.workers = 2});
    // Looks at the second worker, to show that the upgrade is not just for the first.
    const float workerSpeed = Workers()[1]->agent->speed;
    Upgrade(CharacterType::Worker, CharacterUpgradeType::MovementSpeed);
    EXPECT_EQ(salon.player->speed, kTestPlayerSpeed);
    EXPECT_EQ(Workers()[1]->agent->speed, workerSpeed + 1);

    Upgrade(CharacterType::Player, CharacterUpgradeType::MovementSpeed);
    EXPECT_EQ(SaveStore::Current().Load("playerMovementSpeed", 0), 1);
    Reboot();
    EXPECT_EQ(salon.player->speed, kTestPlayerSpeed + 1);
    Steer(kRight);
    RunFor(0.5s);
    // After the reboot the saved level must reach the walking animation as well as the speed: the
    // usual 0.2 plus one level.
    EXPECT_FLOAT_EQ(Gait(), 0.2f + kTestGaitPerLevel);
}

TEST_F(PlayerTest, ThePlayerCarriesOilFromTheTruckToTheSolarium) {
    Open({.machines = {Solarium, HairCut}, .deliveries = true});
    const Ref<Stack> stack = salon.player->stack;
    const Ref<Customer> tanning = Seat({Solarium});
    Seat({HairCut});
    std::vector<TransportStatus> changes;
    stack->onStatusChange.Connect(stack, [&](TransportStatus status) { changes.push_back(status); });

    WalkTo(salon.truck->truckResourceItemPoint);
    // The sign for a full stack is the signal that loading has ended.
    ASSERT_TRUE(RunUntil([&] { return stack->maxCapacity->IsActive(); }));
    EXPECT_EQ(stack->GetResourceItemAmount(), kTestPlayerCapacity);
    EXPECT_EQ(Gait(), 1);

    StandIn(Machine(HairCut)->workZone, 1s);
    // With her hands full she must not start the haircut, though its customer is waiting.
    EXPECT_FALSE(salon.player->InWorkProcess());
    EXPECT_EQ(tanning->GetState(), CustomerState::Care);

    WalkTo(Machine(Solarium)->workPoint);
    EXPECT_FALSE(stack->maxCapacity->IsActive());
    ASSERT_TRUE(Reaches(tanning, CustomerState::DropStar));
    WalkTo(salon.trash->trashPoint);
    RunFor(1s);
    // The status is reported when it changes, not for each item: once as the stack gets its first
    // load and once when the bin has taken the rest.
    EXPECT_EQ(changes, (std::vector{TransportStatus::Transport, TransportStatus::Empty}));
}

TEST_F(PlayerTest, APaymentIsTenPulsesThatNeverTakeMoreThanTheWalletHolds) {
    // The price, or the wallet if that is less, is split over ten pulses with the remainder in the
    // first ones: 23 gives three of 3 and seven of 2, and 15 of 100 gives five of 2 and five of 1.
    const struct {
        int wallet;
        int price;
        int spentElsewhere;
        std::vector<int> pulses;
    } cases[] = {
        {50, 23, 0, {3, 3, 3, 2, 2, 2, 2, 2, 2, 2}},
        {50, 7, 0, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {15, 100, 0, {2, 2, 2, 2, 2, 1, 1, 1, 1, 1}},
        {100, 100, 75, {10, 10, 5, 0, 0, 0, 0, 0, 0, 0}},
    };
    Open({});
    for (const auto& [wallet, price, spentElsewhere, pulses] : cases) {
        const auto zone = Object::Create("Zone").AddComponent<RecordingZone>();
        SetDollars(wallet);
        salon.player->currencyTransfer->StartTransfer(zone, CurrencyType::Dollar, price);
        // Spends money after the split was made. In the last case pulses of 10 meet a wallet of
        // 25, so they come to 10, 10 and 5, and then 0.
        SetDollars(wallet - spentElsewhere);
        RunFor(2s);
        EXPECT_EQ(zone->pulses, pulses);
        // Also holds when the wallet runs dry: the pulses go on to the tenth, and the effect is
        // stopped once.
        EXPECT_EQ(zone->stops, 1);
    }
}

} // namespace
} // namespace Game::Orchidia

/*
 * Follows customers from the door through queue, desk, chairs and machine, and checks who is
 * called, when the player or the cashier registers them, and when the no-seat bubble shows. Each
 * test builds its salon with `Open`, lets customers in by `Admit` or by the spawner, then acts as
 * the player or calls the reception directly. Results are polled against time limits, because
 * customers walk and wait in game time. A `Ref` to a destroyed object tests as false, which is how
 * a finished visit or a torn-down level is noticed.
 */
#include "salon/reception/reception.h"

#include "salon/cashier/cashier.h"
#include "salon/customers/customer_manager.h"
#include "salon/customers/feedback_pop_up.h"
#include "salon/earnings/star_desk.h"
#include "salon/economy/currency_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/looks/customization.h"
#include "salon/reception/queue.h"
#include "salon/reception/waiting_room.h"
#include "salon/ui/salon_hud.h"
#include "tests/salon/test_salon.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

using enum CareType;

class ReceptionTest : public SalonTest {
protected:
    // Each `Admit` runs two frames, so the customers enter one after another and the vector keeps
    // their order of arrival.
    std::vector<Ref<Customer>> AdmitMany(int count) {
        std::vector<Ref<Customer>> customers;
        while (std::ssize(customers) < count) {
            customers.push_back(Admit({HairCut}));
        }
        return customers;
    }

    static bool ShowsNoSeat(Ref<Customer> customer) { return customer->feedbackPopUp->GetObject().IsActive(); }

    /// Registers the head of the queue, for a machine that it is never served at.
    void RegisterHead() const {
        // The head needs its work area before `WorkEnd` completes the registration, the same order
        // as in `Seat`. This skips the 2 s at the desk, and needs a customer in the queue.
        salon.reception->queue->GetHeadOfQueue()->SetWorkArea(Machine(HairCut));
        salon.reception->WorkEnd();
    }
};

TEST_F(ReceptionTest, AVisitLeadsFromTheDoorToAStarOnTheHud) {
    Open({.machines = {HairCut}});
    // The default spawn period is `kNever`, so the timer brings nobody and this customer is
    // spawned by hand.
    CustomerManager::Instance()->Spawn();
    const Ref<Customer> customer = CustomerManager::Instance()->GetFirstCustomer();
    const Ref<CareMachine> machine = Machine(HairCut);
    // Taken before the care, so that the same object can be checked again once the care has hidden
    // it.
    const Ref<Object> messyHair = customer->customization->initialHair;
    EXPECT_TRUE(messyHair->IsActive());

    WalkTo(salon.reception->workZone);
    ASSERT_TRUE(Reaches(customer, CustomerState::Care));
    EXPECT_TRUE(Near(customer->GetTransform().Position(), machine->customerCarePoint->Position(), 0.06f));

    WalkTo(machine->workZone);
    ASSERT_TRUE(RunUntil([&] { return salon.player->InWorkProcess(); }, 2s));
    EXPECT_TRUE(salon.player->workBarTransform->GetObject().IsActive());
    ASSERT_TRUE(Reaches(customer, CustomerState::DropStar));
    EXPECT_FALSE(messyHair->IsActive());
    EXPECT_FALSE(salon.player->workBarTransform->GetObject().IsActive());
    EXPECT_EQ(machine->GetAreaState(), WorkAreaState::Empty);

    // The customer leaves by being destroyed, which empties the `Ref`. Its star is counted on the
    // desk first, and reaches the player's level only after the walk there.
    ASSERT_TRUE(RunUntil([&] { return !customer; }));
    EXPECT_EQ(salon.starDesk->GetStarAmount(), 1);
    WalkTo(salon.starDesk->waitingPoint);
    ASSERT_TRUE(RunUntil([] { return PlayerLevelManager::Instance()->GetStarAmount() == 1; }, 5s));
    EXPECT_TRUE(HudPanel().starRangeText->Text().starts_with("1"));
}

TEST_F(ReceptionTest, InterruptedRegistrationResumesWhereItStopped) {
    Open({.machines = {HairCut}});
    const Ref<Customer> customer = Admit({HairCut});
    ASSERT_TRUE(Reaches(customer, CustomerState::Reception));

    // One of the 2 s of registration. The machine is held for the customer from the start of the
    // registration, and given back when the player steps away.
    StandIn(salon.reception->workZone, 1s);
    EXPECT_EQ(Machine(HairCut)->GetAreaState(), WorkAreaState::InProcess);
    StepAway();
    EXPECT_EQ(Machine(HairCut)->GetAreaState(), WorkAreaState::Empty);

    // 1 s from before plus 0.1 s makes 1.1 of 2 s, a fill of 0.55. Starting over would give only
    // 0.05.
    StandIn(salon.reception->workZone, 0.1s);
    EXPECT_NEAR(salon.player->receptionFillImage->fillAmount, 0.55f, 0.05f);
    // The sum is now 1.8 s, just short of the 2 s. The next 0.4 s bring it to 2.2 s, while a
    // registration started afresh would stand at 1.2 s.
    RunFor(0.7s);
    EXPECT_FALSE(salon.reception->RoutedCustomer());
    RunFor(0.4s);
    EXPECT_TRUE(salon.reception->RoutedCustomer());
    EXPECT_EQ(customer->GetWorkArea(), Machine(HairCut));
}

TEST_F(ReceptionTest, SpawnsOnlyWithACareOnOfferAndUntilQueueAndChairsAreFull) {
    Open({.machines = {HairCut}, .unbought = {HairCut}, .spawnPeriod = 0.5f});
    // Six spawn periods pass without a customer, as the only machine is not for sale yet.
    RunFor(3s);
    EXPECT_TRUE(Customers().empty());

    Buy(Machine(HairCut));
    // Time for 50 spawns, of which 5 fill the queue and 2 the chairs. The other spawns must bring
    // nobody.
    RunFor(25s);
    const std::vector<Ref<Customer>> customers = Customers();
    ASSERT_EQ(customers.size(), kTestQueueLimit + kTestChairs);
    for (int i = 0; i < std::ssize(customers); ++i) {
        EXPECT_EQ(customers[i]->GetIdentifier(), i + 1);
        EXPECT_EQ(customers[i]->GetState(),
                  i < kTestQueueLimit ? CustomerState::Reception : CustomerState::WaitingChair);
    }
    // Looks are handed out in turn, so the customer at index `templates` looks like the first one
    // again.
    const auto templates = CustomerManager::Instance()->customerTemplates.size();
    EXPECT_NE(customers[0]->GetObject().Name(), customers[1]->GetObject().Name());
    EXPECT_EQ(customers[0]->GetObject().Name(), customers.at(templates)->GetObject().Name());
}

TEST_F(ReceptionTest, ALongQueueSharesItsLastPointAndNeverStepsPastTheDesk) {
    Open({.machines = {HairCut}});
    const std::vector<Ref<Customer>> customers = AdmitMany(kTestQueueLimit);
    const Ref<Customer> last = customers.back();
    // Five customers share three queue points, so the last one has order 2 and not 4.
    EXPECT_EQ(last->GetQueueOrder(), kTestQueuePoints - 1);

    // The last customer's order goes 2, 1, 0, 0, 0 over the four departures: it moves up each
    // time, though others are still ahead of it, and must stop at 0.
    for (int left = kTestQueueLimit - 1; left > 0; --left) {
        const int order = last->GetQueueOrder();
        const Ref<Customer> head = salon.reception->queue->GetHeadOfQueue();
        ASSERT_TRUE(Reaches(head, CustomerState::Reception));
        RegisterHead();
        // Removing the head keeps the only machine out of play. The two frames then let the queue
        // close up before the order is read.
        head->GetObject().Destroy();
        RunFrames(2);
        EXPECT_EQ(last->GetQueueOrder(), std::max(order - 1, 0));
    }
    ASSERT_TRUE(Reaches(last, CustomerState::Reception));
    EXPECT_TRUE(last->CustomerHeadOfQueue());
}

TEST_F(ReceptionTest, ARegistrationCallsOneCustomerEvenFromTheStepOntoItsChair) {
    Open({.machines = {HairCut}});
    const Ref<Customer> head = AdmitMany(kTestQueueLimit).front();
    ASSERT_TRUE(Reaches(head, CustomerState::Reception));
    const std::vector<Ref<Customer>> waiting = AdmitMany(2);
    const Ref<ChairSlot> chair = waiting[0]->GetChairSlot();

    // Puts the customer on its chair without running a frame, so the call comes when it has
    // arrived but not yet sat down.
    waiting[0]->GetTransform().SetPosition(chair->sitPoint->Position());
    RegisterHead();
    EXPECT_TRUE(chair->IsAvailable());
    ASSERT_TRUE(Reaches(waiting[0], CustomerState::Reception));
    // Four customers are left in the queue, so the one called becomes the fifth and shares the
    // last point.
    EXPECT_EQ(waiting[0]->targetPoint, salon.reception->queue->queuePoints.back());
    EXPECT_TRUE(Reaches(waiting[1], CustomerState::WaitingChair));
}

TEST_F(ReceptionTest, ACustomerWhoFindsNoChairJoinsTheQueue) {
    Open({.machines = {HairCut}});
    AdmitMany(kTestQueueLimit + kTestChairs);
    // An eighth customer, on top of 5 in the queue and 2 on the chairs.
    CustomerManager::Instance()->MustSpawn();
    EXPECT_TRUE(Reaches(CustomerManager::Instance()->GetFirstCustomer(), CustomerState::Reception));
}

TEST_F(ReceptionTest, TheNoSeatBubbleRepeatsUntilAMachineIsBought) {
    Open({.machines = {HairCut}, .unbought = {HairCut}});
    const Ref<Customer> customer = Admit({HairCut});
    ASSERT_TRUE(Reaches(customer, CustomerState::Reception));
    EXPECT_TRUE(ShowsNoSeat(customer));
    ASSERT_TRUE(RunUntil([&] { return !ShowsNoSeat(customer); }, 4s));
    ASSERT_TRUE(RunUntil([&] { return ShowsNoSeat(customer); }, 4s));

    Buy(Machine(HairCut));
    // The bubble is up at the moment of purchase, so it has to go as well as stay away. Hiding and
    // returning took at most 4 s each above, so 10 s would catch a repeat.
    EXPECT_FALSE(RunUntil([&] { return ShowsNoSeat(customer); }, 10s));
}

TEST_F(ReceptionTest, OnlyABubbleThatBeganBeforeTheCashierWasHiredGoesOnRepeating) {
    Open({.machines = {HairCut}, .unbought = {HairCut}});
    const Ref<Customer> waiting = Admit({HairCut});
    ASSERT_TRUE(Reaches(waiting, CustomerState::Reception));
    EXPECT_TRUE(ShowsNoSeat(waiting));

    Buy(salon.cashierArea);
    ASSERT_TRUE(RunUntil([&] { return !ShowsNoSeat(waiting); }, 4s));
    EXPECT_TRUE(RunUntil([&] { return ShowsNoSeat(waiting); }, 6s));

    Buy(Machine(HairCut));
    ASSERT_TRUE(Reaches(waiting, CustomerState::Care));
    EXPECT_FALSE(ShowsNoSeat(waiting));
    const Ref<Customer> next = Admit({HairCut});
    ASSERT_TRUE(Reaches(next, CustomerState::Reception));
    // Nobody serves `waiting`, so it keeps the only machine and `next` cannot be sent on. With a
    // cashier at the desk, that must not start a new bubble.
    EXPECT_FALSE(RunUntil([&] { return ShowsNoSeat(next) || ShowsNoSeat(waiting); }, 12s));
}

TEST_F(ReceptionTest, TheHiredCashierKeepsTheDeskAlsoAfterARestart) {
    Open({.machines = {HairCut}});
    const std::vector<Ref<Customer>> customers = AdmitMany(2);
    ASSERT_TRUE(Reaches(customers[0], CustomerState::Reception));

    Buy(salon.cashierArea);
    EXPECT_TRUE(WasReported("stage_1:cashier:hire:dollar:buy"));
    ASSERT_TRUE(RunUntil([&] { return salon.cashierArea->cashier->InWorkProcess(); }));
    EXPECT_FALSE(salon.reception->workZone->GetObject().IsActive());
    // Neither handing the desk to the player nor laying off the worker may displace the hired
    // cashier.
    salon.reception->AssignWorker(salon.player);
    salon.reception->LayOffWorker();
    EXPECT_EQ(salon.reception->GetWorker(), salon.cashierArea->cashier);
    EXPECT_TRUE(Reaches(customers[0], CustomerState::Care));
    EXPECT_FALSE(RunUntil([&] { return ShowsNoSeat(customers[1]); }, 5s));

    // The setup still says `cashier = false`, so the cashier found after this boot comes from the
    // saved purchase.
    Reboot();
    EXPECT_TRUE(Reaches(Admit({HairCut}), CustomerState::Care));
    EXPECT_FALSE(salon.reception->workZone->GetObject().IsActive());
}

TEST_F(ReceptionTest, NothingOfTheOldSalonIsLeftAfterTwoRestartsOfTheLevel) {
    Open({.machines = {HairCut}, .workers = 1, .cashier = true});
    for (int restart = 0; restart < 2; ++restart) {
        const Ref<Customer> customer = Admit({HairCut});
        RestartLevel();
        EXPECT_FALSE(customer);
    }
    // The event outlives the level. A listener left behind by each old salon would make this 3
    // after two restarts.
    EXPECT_EQ(CareManagement::OnCareCompleted().ListenerCount(), 1U);
    EXPECT_TRUE(Reaches(Admit({HairCut}), CustomerState::DropStar));
}

} // namespace
} // namespace Game::Orchidia

/*
 * Checks how workers are sent to machines, give way to the player, carry oil and come to rest.
 * `Seat` places customers straight at their machines, so the tests begin where a worker is needed,
 * and `Becomes` then waits for the worker's next state. A solarium needs oil, which a worker takes
 * from the truck's rack. `Supply` and `GiveOil` put oil in place directly, to change what is
 * needed while a worker is already on a task. The last test runs it all together for minutes and
 * checks that the salon empties.
 */
#include "salon/workers/worker.h"

#include "engine/core/random.h"
#include "salon/characters/stack.h"
#include "salon/customers/customer_manager.h"
#include "salon/supplies/machine_storage.h"
#include "salon/supplies/storage.h"
#include "salon/supplies/truck.h"
#include "tests/salon/test_salon.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

using enum CareType;

class WorkerTest : public SalonTest {
protected:
    bool Becomes(Ref<Worker> worker, WorkerState state) {
        return RunUntil([&] { return worker->GetState() == state; });
    }

    // Fills the machine without a worker, so a worker on its way with oil for it loses the reason
    // for its trip.
    void Supply(Ref<CareMachine> machine) const { GiveOil(machine->machineStorage->storage); }
};

TEST_F(WorkerTest, FreeWorkersAreSentInHiringOrderAndOtherMachinesWaitTheirTurn) {
    Open({.machines = {HairCut, HairWash, HairDye}, .workers = 2});
    // A braced list is evaluated from left to right, so the haircut is waiting first and the first
    // worker hired gets it.
    const std::vector<Ref<Customer>> customers{Seat({HairCut}), Seat({HairWash}), Seat({HairDye})};
    EXPECT_EQ(Workers()[0]->GetTargetWorkArea(), Machine(HairCut));
    EXPECT_EQ(Workers()[1]->GetTargetWorkArea(), Machine(HairWash));

    ASSERT_TRUE(Reaches(customers[2], CustomerState::DropStar));
    ASSERT_TRUE(Becomes(Workers()[0], WorkerState::Idle) && Becomes(Workers()[1], WorkerState::Idle));
    // Resting workers have places 1.2 apart, so two of them must not end up on one spot.
    EXPECT_GT(Distance(Workers()[0]->GetTransform().Position(), Workers()[1]->GetTransform().Position()), 0.5f);
}

TEST_F(WorkerTest, AWorkerMakesWayForThePlayerAndTakesOverWhenThePlayerLeaves) {
    Open({.machines = {HairCut}, .workers = 1});
    const Ref<Worker> worker = Workers()[0];
    const Ref<Customer> customer = Seat({HairCut});
    EXPECT_FALSE(worker->Available());

    // A quarter of the 4 s of care. The worker that was sent here is released as soon as the
    // player does the work.
    StandIn(Machine(HairCut)->workZone, 1s);
    EXPECT_TRUE(worker->Available());
    StepAway();
    ASSERT_TRUE(Becomes(worker, WorkerState::Care));
    // The player's second of work counts as 0.25. A care begun afresh would stand near 0 when the
    // worker has just started.
    EXPECT_GT(worker->careFillImage->fillAmount, 0.15f);
    EXPECT_FALSE(Machine(HairCut)->workZone->GetObject().IsActive());
    EXPECT_TRUE(Reaches(customer, CustomerState::DropStar));
}

TEST_F(WorkerTest, AWorkerBringsOilFromTheTruckAndTrashesWhatIsLeft) {
    Open({.machines = {Solarium, HairCut}, .workers = 1, .workerCapacity = 2, .deliveries = true});
    const Ref<Worker> worker = Workers()[0];
    const Ref<Customer> tanning = Seat({Solarium});
    ASSERT_TRUE(Becomes(worker, WorkerState::Stack));
    ASSERT_TRUE(Reaches(tanning, CustomerState::DropStar));
    EXPECT_TRUE(Machine(Solarium)->NeedResourceItem());
    EXPECT_TRUE(worker->Available());
    // It took two items and the solarium used one, so one is left over.
    EXPECT_EQ(worker->stack->GetResourceItemAmount(), 1);

    // The way back from the trash leads across the zone of the rack.
    const Ref<Customer> next = Seat({HairCut});
    // A haircut needs no oil, so the worker empties its hands at the trash before it starts the
    // care.
    ASSERT_TRUE(Becomes(worker, WorkerState::Unstack));
    ASSERT_TRUE(Becomes(worker, WorkerState::Care));
    EXPECT_FALSE(worker->HandsFull());
    EXPECT_TRUE(Reaches(next, CustomerState::DropStar));
}

TEST_F(WorkerTest, AWorkerKeepsItsOilWhenItsWayLeadsPastTheTrash) {
    Open({.machines = {Solarium}, .workers = 1, .deliveries = true});
    const Ref<Customer> tanning = Seat({Solarium});
    ASSERT_TRUE(RunUntil([&] { return Workers()[0]->HandsFull(); }));
    // At speed 4 this covers about 8 of the some 21 units between rack and solarium, so the worker
    // is still on its way with the oil.
    RunFor(2s);

    // The trash comes to the worker, which leaves its path as it was. A worker with a delivery to
    // make must not drop it there.
    salon.trash->trashPoint->SetPosition(Workers()[0]->GetTransform().Position());
    RunFor(0.5s);
    EXPECT_TRUE(Workers()[0]->HandsFull());
    EXPECT_TRUE(Reaches(tanning, CustomerState::DropStar));
}

TEST_F(WorkerTest, AWorkerAtTheEmptyRackTurnsToTheNextSolariumAndThenToRest) {
    Open({.machines = {Solarium, Solarium}, .workers = 1});
    const Ref<Worker> worker = Workers()[0];
    Seat({Solarium});
    const Ref<Customer> second = Seat({Solarium});
    // There are no deliveries, so the worker stands at an empty rack.
    ASSERT_TRUE(Becomes(worker, WorkerState::Stack));

    // The first solarium no longer needs oil. The worker must take up the second instead of
    // waiting on for the first.
    Supply(Machine(Solarium, 0));
    RunFor(3s);
    EXPECT_EQ(worker->GetTargetWorkArea(), Machine(Solarium, 1));
    // A single item on the rack is enough for the second customer. After that no machine needs
    // oil, so the worker rests.
    GiveOil(salon.truck->targetStorage);
    EXPECT_TRUE(Reaches(second, CustomerState::DropStar));
    EXPECT_TRUE(Becomes(worker, WorkerState::Idle));
}

TEST_F(WorkerTest, AWorkerWhoIsReleasedAtTheTrashForgetsItsOldTask) {
    Open({.machines = {Solarium, Solarium}, .workers = 1, .deliveries = true});
    const Ref<Worker> worker = Workers()[0];
    // Oil in its hands before it has any task makes the worker visit the trash first.
    GiveOil(worker->stack->mineStorage);
    Seat({Solarium});
    const Ref<Customer> second = Seat({Solarium});
    ASSERT_TRUE(Becomes(worker, WorkerState::Unstack));

    // Ends the first task while the worker is still at the trash. It has to go on to the rack for
    // the second customer.
    Supply(Machine(Solarium, 0));
    EXPECT_TRUE(Becomes(worker, WorkerState::Stack));
    EXPECT_TRUE(Reaches(second, CustomerState::DropStar));
}

TEST_F(WorkerTest, TheFirstWorkerIsGivenOnceAndHiresAreRemembered) {
    Open({.firstWorkerDelay = 4});
    EXPECT_TRUE(Workers().empty());
    ASSERT_TRUE(RunUntil([&] { return Workers().size() == 1; }, 5s));
    // The player is held in place when the free worker appears, and is free again 5 s later.
    EXPECT_TRUE(salon.player->IgnoreMovement());
    RunFor(5s);
    EXPECT_FALSE(salon.player->IgnoreMovement());

    // Adding a player must not count as hiring a worker. Only the second call does, and makes the
    // total two.
    SalonChannels::AddCharacter()->Raise(CharacterType::Player);
    SalonChannels::AddCharacter()->Raise(CharacterType::Worker);
    EXPECT_TRUE(WasReported("stage_1:worker_2:hire:dollar:buy"));
    RebootAfterKill();
    // Longer than the 4 s delay of the free worker, so a second gift would show up as a third
    // worker.
    RunFor(6s);
    EXPECT_EQ(Workers().size(), 2U);
}

TEST_F(WorkerTest, NobodyGetsStuckInABusySalonThatThePlayerMeddlesIn) {
    // Coarser steps of 0.05 s, which keep the number of frames down over many minutes of game
    // time.
    frameSeconds = 1.0 / 20;
    Open({.machines = {HairCut, HairWash, HairWash, HairDye, Manicure, Perm, Spa, Solarium},
          .spawnPeriod = 3,
          .workers = 3,
          .workerCapacity = 2,
          .cashier = true,
          .deliveries = true});
    // The fixed seed repeats the same meddling on each run.
    Random dice(7);
    for (int meddling = 0; meddling < 120; ++meddling) {
        const Ref<CareMachine> machine = salon.machines[dice.Range(0, static_cast<int>(salon.machines.size()))];
        // Draws only for machines with `selfCare`, because `&&` stops early. Reordering the
        // conditions changes all later draws.
        if (machine->selfCare && dice.Value() < 0.5f && machine->machineStorage->storage->Addable()) {
            Supply(machine);
        }
        // The work point and not the work zone, which is hidden while a worker is busy there.
        // `StandIn` would wait for it.
        StandIn(machine->workPoint, Duration(dice.Range(0.1f, 3.f)));
        StepAway();
        RunFor(Duration(dice.Range(0.f, 3.f)));
    }
    // Queue, chairs and machines hold 5 + 2 + 8 = 15 customers, so a number above 30 shows that
    // many were served and left.
    EXPECT_GT(Customers().back()->GetIdentifier(), 30);

    // Without new customers the salon can drain. Anyone stuck would keep the list from becoming
    // empty within 400 s.
    CustomerManager::Instance()->CancelCalls();
    EXPECT_TRUE(RunUntil([&] { return Customers().empty(); }, 400s));
    for (const Ref<Worker>& worker : Workers()) {
        EXPECT_EQ(worker->GetState(), WorkerState::Idle);
    }
    for (const Ref<CareMachine>& machine : salon.machines) {
        EXPECT_EQ(machine->GetAreaState(), WorkAreaState::Empty);
    }
}

} // namespace
} // namespace Game::Orchidia

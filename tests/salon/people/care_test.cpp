/*
 * Covers cares from the wish to the payment: which cares a customer asks for, how a care is worked
 * on and interrupted, and how customers move between machines. Most tests open a salon with chosen
 * machines, seat customers directly and end cares by hand with Finish, so that they control which
 * machine is freed when. WantExactly takes the chance out of the number of wishes. The save is
 * written directly where a test needs a particular set of unlocked cares.
 */
#include "engine/storage/save_store.h"
#include "salon/care/stage_manager.h"
#include "salon/earnings/money.h"
#include "salon/reception/waiting_room.h"
#include "tests/salon/test_salon.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

using enum CareType;
using Cares = std::vector<CareType>;

class CareTest : public SalonTest {
protected:
    /// Ends the care at once.
    void Finish(CareType care) const { Machine(care)->WorkEnd(); }

    static void WantExactly(int cares) {
        // Puts the whole chance on the last entry: 3 gives {0, 0, 1}, so three cares are asked
        // for. It goes into every row, whatever number of cares is unlocked. The argument must be
        // at least 1, as an empty vector has no back().
        std::vector<float> rate(cares);
        rate.back() = 1;
        for (auto& row : CareManagement::Instance()->expectationAmountCalculator.expectationRelationships) {
            row.rate = rate;
        }
    }
};

TEST_F(CareTest, WishListsKeepTheirRules) {
    // With nothing unlocked the wish is a haircut. A list may be shorter than wanted, as in the
    // second row with 2 of 3, and its order is not that of unlocking: Solarium is unlocked first
    // in the fourth row and wished for last.
    const struct {
        Cares unlocked;
        int wanted;
        Cares wishes;
    } cases[] = {
        {{}, 3, {HairCut}},
        {{HairCut, Manicure, Spa}, 3, {HairCut, Manicure}},
        {{Spa, Manicure, HairCut}, 3, {HairCut, Spa}},
        {{Solarium, HairWash, Perm, Spa}, 4, {HairWash, Spa, Solarium}},
        {{HairDye, Perm, HairCut}, 2, {HairDye, Perm}},
    };
    Open({});
    for (const auto& [unlocked, wanted, wishes] : cases) {
        // The save comes before the restart, which reads it, and WantExactly after it, since it
        // changes the table of the running level.
        SaveStore::Current().Save(CareManagement::UnlockedCareAreaTypesKey, unlocked);
        RestartLevel();
        WantExactly(wanted);
        EXPECT_EQ(CareManagement::Instance()->SelectExpectationForCustomer(), wishes);
    }
}

TEST_F(CareTest, TheLeastWantedCareComesFirst) {
    Open({.machines = {HairWash, HairDye}});
    WantExactly(1);
    CareManagement& cares = *CareManagement::Instance();
    EXPECT_EQ(cares.SelectExpectationForCustomer(), Cares{HairWash});
    // Being picked counts as being wanted, so the second customer gets the care that the first did
    // not.
    EXPECT_EQ(cares.SelectExpectationForCustomer(), Cares{HairDye});
    cares.RoutedToCare();
    EXPECT_EQ(cares.SelectExpectationForCustomer(), Cares{HairWash});
}

TEST_F(CareTest, TheNumberOfWishesFollowsTheRatesAndWhatTheyLeaveOverIsOne) {
    Open({});
    // The rates add up to 0.6, and the missing 0.4 goes to one care: 0.2 + 0.4 = 0.6 of 5000 draws
    // is 3000. Two cares get 1500 and three get 500. The margins are more than four standard
    // deviations wide, so chance hardly ever fails the test.
    const ExpectationAmountCalculator table{{{1, {1}}, {2, {0.2f, 0.3f, 0.1f}}}};
    int counts[4]{};
    for (int draw = 0; draw < 5000; ++draw) {
        ++counts[table.GetExpectationCareAmount(2)];
    }
    EXPECT_NEAR(counts[1], 3000, 150);
    EXPECT_NEAR(counts[2], 1500, 150);
    EXPECT_NEAR(counts[3], 500, 100);
}

TEST_F(CareTest, NewCaresAddChairsAndAreRemembered) {
    const Cares all{HairWash, HairDye, Manicure, Spa};
    Open({.machines = all, .unbought = all});
    for (int bought = 0; const CareType care : all) {
        Buy(Machine(care));
        // Each of the first three cares adds a chair; the fourth adds none.
        EXPECT_EQ(salon.reception->waitingRoom->GetAvailableChairAmount(), kTestChairs + std::min(++bought, 3));
    }
    EXPECT_EQ(SaveStore::Current().Load("Unlocked_Care_Type_Version_1.0", Cares()), all);
}

TEST_F(CareTest, AMachineWhoseCareWasNeverSavedIsOfferedAtTheNextStart) {
    Open({.machines = {HairWash}, .unbought = {HairWash}});
    Buy(Machine(HairWash));
    // Empties the list of cares after the purchase, so the machine is owned but its care is
    // unknown. Without the repair at the next start the wish would be the haircut given when
    // nothing is unlocked.
    SaveStore::Current().Save(CareManagement::UnlockedCareAreaTypesKey, Cares());
    RebootAfterKill();
    EXPECT_EQ(CareManagement::Instance()->SelectExpectationForCustomer(), Cares{HairWash});
}

TEST_F(CareTest, AnInterruptedCareResumesAndPaysOnce) {
    Open({.machines = {HairWash}});
    const Ref<CareMachine> machine = Machine(HairWash);
    Seat({HairWash});
    StandIn(machine->workZone, 2s);
    StepAway();
    RunFor(5s);
    EXPECT_FALSE(salon.player->InWorkProcess());

    // The care takes 4 s. With 2 s done before the break, 1.8 s more must leave it unfinished and
    // another 0.4 s must end it; the 5 s away do not count.
    StandIn(machine->workZone, 1.8s);
    EXPECT_TRUE(machine->HasACustomer());
    RunFor(0.4s);
    EXPECT_FALSE(machine->HasACustomer());
    EXPECT_EQ(FindComponents<Money>().size(), kTestBillsPerCare);
}

TEST_F(CareTest, OffersAndLayOffsThatDoNotApplyChangeNothing) {
    Open({.machines = {HairWash, HairDye}, .workers = 1});
    // Nobody sits at this machine, so the offer is turned down. The lay-offs that follow find no
    // worker and must do nothing.
    Machine(HairDye)->AssignWorker(salon.player);
    EXPECT_FALSE(salon.player->InWorkProcess());
    Machine(HairDye)->LayOffWorker();
    salon.reception->LayOffWorker();

    const Ref<Customer> customer = Seat({HairWash});
    ASSERT_TRUE(RunUntil([&] { return Workers()[0]->InWorkProcess(); }));
    // The machine has its worker already: the offer must not replace him, nor the lay-off send him
    // away from a running care.
    Machine(HairWash)->AssignWorker(salon.player);
    Machine(HairWash)->LayOffWorker();
    EXPECT_EQ(Machine(HairWash)->GetWorker(), Workers()[0]);
    EXPECT_TRUE(Reaches(customer, CustomerState::DropStar));
}

TEST_F(CareTest, AFreedMachineStartsAChainInWhichEachCustomerGetsOneMachine) {
    Open({.machines = {HairWash, HairWash, HairDye, Manicure}});
    const Ref<Customer> leaving = Seat({HairWash});
    const Ref<Customer> second = Seat({HairWash, Manicure});
    const Ref<Customer> first = Seat({HairDye, HairWash});
    const Ref<Customer> third = Seat({Manicure, HairDye});
    // All three wait, and nobody has noticed that they could go round.
    for (const Ref<Customer>& customer : {first, second, third}) {
        EXPECT_FALSE(customer->CareCompleted());
    }

    // The end of one care moves three people. The first takes the freed HairWash and leaves
    // HairDye to the third, who leaves Manicure to the second. The second leaves the other
    // HairWash, which nobody waits for, so it ends up empty.
    Finish(HairWash);
    EXPECT_EQ(first->GetWorkArea(), Machine(HairWash, 0));
    EXPECT_EQ(third->GetWorkArea(), Machine(HairDye));
    EXPECT_EQ(second->GetWorkArea(), Machine(Manicure));
    EXPECT_EQ(Machine(HairWash, 1)->GetAreaState(), WorkAreaState::Empty);
    EXPECT_TRUE(Reaches(leaving, CustomerState::DropStar));
}

TEST_F(CareTest, CustomersWhoWantEachOthersMachinesGoRound) {
    const Cares all{HairWash, HairDye, Manicure, Pedicure};
    Open({.machines = all});
    for (const int size : {2, 3, 4}) {
        SCOPED_TRACE(size);
        std::vector<Ref<Customer>> ring;
        for (int i = 0; i < size; ++i) {
            // Customer i sits at machine i and wants the next one, the last wanting the first. For
            // size 3 that is 0 to 1, 1 to 2 and 2 to 0.
            ring.push_back(Seat({all[i], all[(i + 1) % size]}));
        }
        for (int i = 0; i < size - 1; ++i) {
            Finish(all[i]);
            // The customer is done but keeps the machine, because the one she wants is still in
            // use.
            EXPECT_EQ(Machine(all[i])->GetAreaState(), WorkAreaState::Busy);
        }
        // Only this last care closes the ring; then all move at once, which no single free machine
        // could have started.
        Finish(all[size - 1]);
        EXPECT_EQ(TakeLogged("Exhance completed"), 1);

        RunFor(10s);
        for (int i = 0; i < size; ++i) {
            const Ref<CareMachine> next = Machine(all[(i + 1) % size]);
            EXPECT_TRUE(Near(ring[i]->GetTransform().Position(), next->customerCarePoint->Position()));
            ASSERT_TRUE(next->HasACustomer());
            // Ends the second cares too, so that the next ring size finds the machines empty.
            next->WorkEnd();
            EXPECT_EQ(next->GetAreaState(), WorkAreaState::Empty);
        }
    }
}

TEST_F(CareTest, OnlyTheSpaIsFollowedByAYawn) {
    Open({.machines = {Spa, HairWash}});
    const Ref<Customer> customer = Seat({Spa, HairWash});
    Finish(Spa);
    // The yawn holds the customer for about 2 s: still there at 1.9 s, walking by 2.1 s. After the
    // hair wash she walks within two frames.
    RunFor(1.9s);
    EXPECT_EQ(customer->GetState(), CustomerState::Care);
    EXPECT_TRUE(customer->animationControl->animator->GetBool("Yawn"));
    RunFor(0.2s);
    EXPECT_EQ(customer->GetState(), CustomerState::Walking);

    ASSERT_TRUE(Reaches(customer, CustomerState::Care));
    Finish(HairWash);
    RunFrames(2);
    EXPECT_EQ(customer->GetState(), CustomerState::Walking);
}

TEST_F(CareTest, TheStageLabelFollowsTheCamera) {
    Open({});
    StageManager& stages = *StageManager::Instance();
    const float x = MapManagement::Instance()->playerCam->Position().x;
    stages.stageRanges = {{x - 9, x - 1}, {x - 1, x + 1}};
    EXPECT_EQ(stages.WhichStagePlayer(), "stage_2");
    // Now the camera is in the gap between the two ranges, and the label is stage_1.
    stages.stageRanges[1] = {x + 1, x + 9};
    EXPECT_EQ(stages.WhichStagePlayer(), "stage_1");
}

} // namespace
} // namespace Game::Orchidia

/*
 * Plays the two tutorials of the salon as a player would, by standing where the shown item points,
 * and restarts the game in the middle of them. FollowArrowsTo drives the main tutorial step by
 * step, and the tests then look at the state, the HUD, the money and the save. RebootAfterKill
 * stands for a game that ended without warning, so what a step resumes from is what had been saved
 * by then. The solarium tutorial has its own fixture, because it starts from a locked truck.
 */
#include "apps/salon/builders/tutorial_builders.h"
#include "salon/earnings/money_stack.h"
#include "salon/economy/player_level_manager.h"
#include "salon/supplies/truck_area.h"
#include "salon/tutorials/tutorial_item.h"
#include "salon/ui/salon_hud.h"
#include "tests/salon/economy/economy_fixture.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;
using enum TutorialState;

class TutorialTest : public EconomyTest {
protected:
    void SetUp() override {
        Open({.machines = {CareType::HairCut, CareType::HairCut}, .spawnPeriod = 15, .tutorial = true});
    }

    static TutorialManager& Tutorial() { return *MapManagement::Instance()->tutorialManager; }
    static TutorialItem& Item(TutorialState step) { return *Tutorial().GetTutorialItemAt(step); }

    /// Stands where each step's arrow points, until the tutorial has got that far.
    void FollowArrowsTo(TutorialState last) {
        // Relies on the states being declared in the order in which they are played.
        while (Tutorial().CurrentState() < last) {
            const TutorialState step = Tutorial().CurrentState();
            SCOPED_TRACE(EnumName(step));
            // Compares the whole list, so a leftover item of an earlier step fails here too. A
            // failed ASSERT leaves just this helper; the calling test goes on.
            ASSERT_EQ(FindComponents<TutorialItem>(), std::vector{Ref(&Item(step))});
            // CustomerFollow passes without the player standing anywhere; the loop merely waits
            // for it.
            if (step != CustomerFollow) {
                StandIn(Item(step), 0s);
            }
            ASSERT_TRUE(RunUntil([&] { return Tutorial().CurrentState() != step; }, 60s));
        }
    }
};

TEST_F(TutorialTest, ItLeadsFromThePileToTheFirstStarAndThenNeverAgain) {
    EXPECT_FALSE(HudPanel().upgradeButton->IsActive());
    FollowArrowsTo(TakeStar);
    Settle();
    EXPECT_TRUE(HudPanel().upgradeButton->IsActive());
    EXPECT_TRUE(WasReported("stage_1:tutorial:tutorial:other:complete"));
    EXPECT_TRUE(IsSeen(salon.machines[1]->zoneController->paymentZone));

    // The stars alone do not end the step: its item stays until the player has walked to the star
    // desk.
    PlayerLevelManager::Instance()->AddStarPoint(10);
    RunFrames(2);
    EXPECT_TRUE(Item(TakeStar).GetObject().IsActive());
    WalkTo(salon.starDesk->waitingPoint);
    Settle();
    EXPECT_FALSE(Item(TakeStar).GetObject().IsActive());

    Reboot();
    EXPECT_TRUE(HudPanel().upgradeButton->IsActive());
    EXPECT_FALSE(FindComponent<TutorialItem>());
}

TEST_F(TutorialTest, ItTakesMoreThan35DollarsToGetPastTheFirstStep) {
    SetDollars(35);
    RunFrames(2);
    EXPECT_EQ(Tutorial().CurrentState(), TakeMoney);
    SetDollars(36);
    RunFrames(2);
    EXPECT_EQ(Tutorial().CurrentState(), ActivateReception);
}

TEST_F(TutorialTest, ThePileIsThereAgainWhenItsBillsNeverArrived) {
    // Half a second is enough to set the bills off but not to bank them. After the kill the whole
    // pile must be back, and the total is the same three prices as in an undisturbed run.
    StandIn(Item(TakeMoney), 0.5s);
    RebootAfterKill();
    FollowArrowsTo(ActivateReception);
    EXPECT_EQ(Dollars(), 3 * kTestPrice);
}

TEST_F(TutorialTest, ASavedStepOutOfRangeStartsItOver) {
    for (const int saved : {-3, 7}) {
        Saves().Save("tutorial_index_version_1.0", saved);
        RebootAfterKill();
        EXPECT_TRUE(Item(TakeMoney).GetObject().IsActive());
    }
}

TEST_F(TutorialTest, FoundCompletedItStillPutsTheSecondMachineOnSale) {
    // Leaves a save that says completed although the step that offers the second machine was never
    // played in it.
    Saves().Save("tutorial_completed_version_1.0", true);
    RebootAfterKill();
    Settle();
    EXPECT_TRUE(IsSeen(salon.machines[1]->zoneController->paymentZone));
}

TEST_F(TutorialTest, AnItemRefusesAnotherStep) {
    // The item belongs to TakeStar, so entering it with state 2 must leave it hidden and log the
    // mismatch once.
    Item(TakeStar).OnEnter(2);
    EXPECT_FALSE(Item(TakeStar).GetObject().IsActive());
    EXPECT_EQ(TakeLogged("Enter | State type no matching! mine state => TakeStar target state => 2"), 1);
}

class TutorialResumeTest : public TutorialTest, public ::testing::WithParamInterface<TutorialState> {};

TEST_P(TutorialResumeTest, KilledInAStepItGoesOnToItsEndWithoutPayingThePileTwice) {
    FollowArrowsTo(GetParam());
    RebootAfterKill();
    // These two steps need a customer in the salon, and after a restart there is none, so they
    // resume at RegisterCustomer to get a new one. The other steps resume where they were.
    const bool needsACustomer = GetParam() == CustomerFollow || GetParam() == CareCustomer;
    EXPECT_EQ(Tutorial().CurrentState(), needsACustomer ? RegisterCustomer : GetParam());
    // The pile may exist only while its own step is open; in a later step it would pay a second
    // time.
    EXPECT_EQ(static_cast<bool>(FindComponent<MoneyStack>()), GetParam() == TakeMoney);

    FollowArrowsTo(TakeStar);
    EXPECT_TRUE(Tutorial().TutorialCompleted());
    EXPECT_EQ(salon.machines[1]->State, ImprovableAreaState::Locked);
}

// The last argument names each case after its step, so a failure tells which step was interrupted.
INSTANTIATE_TEST_SUITE_P(EachStep, TutorialResumeTest,
                         ::testing::Values(TakeMoney, ActivateReception, ActivateHairCut, RegisterCustomer,
                                           CustomerFollow, CareCustomer, TakeStar),
                         [](const auto& step) { return std::string(EnumName(step.param)); });

class SolariumTutorialTest : public EconomyTest {
protected:
    void SetUp() override {
        Open({.machines = {CareType::Solarium}, .addMore = [this](Object& level) {
                  // Works on a copy and gives the truck a new item, so whoever else holds the old
                  // one still sees it unchanged.
                  auto truck = salon.truck->truckArea->UpgradableItem();
                  truck.initialAreaState = ImprovableAreaState::Locked;
                  salon.truck->truckArea->areaItem = std::make_shared<UpgradableAreaItem>(truck);
                  tutorial = AddSolariumTutorial(level, *salon.truck, salon.machines);
              }});
    }

    /// Of the item that is shown.
    static std::string Hint() {
        // The object's name serves as the hint, and an empty string means that no item is shown.
        const auto item = FindComponent<TutorialItem>();
        return item ? item->GetObject().Name() : "";
    }

    void TakeOil() {
        StandIn(FindComponent<TutorialItem>(), 0s);
        // The tutorial counts as completed once the oil is taken, although the hint for bringing
        // it to the machine is still to come.
        ASSERT_TRUE(RunUntil([&] { return tutorial->TutorialCompleted(); }));
    }

    Ref<SolariumTutorialControl> tutorial;
};

TEST_F(SolariumTutorialTest, ItWaitsForTheTruckAndPointsTheWayUntilTheOilIsIn) {
    Settle();
    EXPECT_EQ(Hint(), "");
    Buy(salon.truck->truckArea);
    RunFrames(2);
    EXPECT_EQ(Hint(), "Take oil");
    TakeOil();
    EXPECT_EQ(Hint(), "Put the oil in");

    StandIn(FindComponent<TutorialItem>(), 1s);
    EXPECT_FALSE(Machine(CareType::Solarium)->NeedResourceItem());
    EXPECT_EQ(Hint(), "");
}

TEST_F(SolariumTutorialTest, ItResumesFromEachSavedStepUntilItHasBeenCompleted) {
    Buy(salon.truck->truckArea);
    // The order matters. Step 1 falls back to taking the oil, as does 9, which is no step at all.
    // The first resume from 2 still shows its hint but also completes the tutorial, so the same
    // index shows nothing the second time.
    const std::pair<int, std::string> resumes[] = {
        {0, "Take oil"}, {1, "Take oil"}, {9, "Take oil"}, {2, "Put the oil in"}, {2, ""}};
    for (const auto& [saved, hint] : resumes) {
        Saves().Save("solarium_tutorial_index_version_1.0", saved);
        RebootAfterKill();
        EXPECT_EQ(Hint(), hint) << saved;
    }
}

} // namespace
} // namespace Game::Orchidia

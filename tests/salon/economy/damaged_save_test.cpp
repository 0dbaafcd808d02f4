/*
 * Starts the salon from saves that hold wrong, extreme or half-written values and checks that the
 * game can still be played. The tests open a salon, overwrite keys in the save store and restart
 * with RebootAfterKill, so that the damaged values are what the new run reads. Afterwards they
 * look at what was restored and at what was logged, and let customers, purchases or the tutorial
 * go on from there.
 */
#include <limits>

#include "salon/customers/customer_manager.h"
#include "salon/economy/currency_manager.h"
#include "salon/tutorials/tutorial_manager.h"
#include "salon/workers/worker_manager.h"
#include "tests/salon/economy/economy_fixture.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;
using enum CareType;
using enum ImprovableAreaState;

/// Every key that the salon saves but the paid prices, with `machine_0` and the reception for all areas.
constexpr const char* kKeys[] = {
    "currency_dollar",
    "Level_Item_Index_Save_Key_Version_1.0",
    "Collected_Star_Amount_Save_Key_Version_1.0",
    "star_amount_key",
    "Unlocked_Care_Type_Version_1.0",
    "Worker_Manager_Save_Key_Version_1.0",
    "worker_spawned",
    "first_impression_tutorial",
    "tutorial_index_version_1.0",
    "playerMovementSpeed",
    "playerCapacity",
    "playerWorkSpeed",
    "workerMovementSpeed",
    "reception_imrpovable_enum_state",
    "reception_imrpovable_upgrade_level",
    "machine_0_imrpovable_enum_state",
    "machine_0_imrpovable_upgrade_level",
    "machine_0_upgraded_item_index",
    "machine_0_upgradable_status_version_1.0",
    "machine_0_has_been_upgraded_version_1.0",
    "machine_0_money_earning",
    "machine_0_star_earning",
};

class DamagedSaveTest : public EconomyTest {
protected:
    static TutorialManager& Tutorial() { return *MapManagement::Instance()->tutorialManager; }

    /// The tutorial's salon, with the desk and the first machine bought.
    void OpenAndBuy(SalonSetup setup) {
        // Forced here, so the setups that callers pass need not ask for the tutorial themselves.
        setup.tutorial = true;
        Open(std::move(setup));
        Buy(salon.reception);
        Buy(salon.machines[0]);
    }
};

TEST_F(DamagedSaveTest, WhateverTheKeysHoldCustomersAreStillServed) {
    OpenAndBuy({.machines = {HairCut, HairCut}, .spawnPeriod = 15, .firstWorkerDelay = 1});
    // This key is not among kKeys, so it outlives the damage and each of the restarts below finds
    // the tutorial completed.
    Saves().Save("tutorial_completed_version_1.0", true);

    // Wrong types come first: a text, a list of nine and a list with one high entry. Then come
    // numbers of the right kind but out of range: a negative one, the largest int, and one that no
    // int or float can hold.
    const Json damages[] = {ToJson(std::string("text")),
                            ToJson(std::vector(9, 0)),
                            ToJson(std::vector{99}),
                            ToJson(-7),
                            ToJson(std::numeric_limits<int>::max()),
                            ToJson(1e300)};
    for (int row = 0; const Json& damage : damages) {
        SCOPED_TRACE(row++);
        // The keys must be spelled exactly as the game saves them, "imrpovable" included. A
        // corrected spelling would damage a key that is not read, and the test would pass without
        // testing it.
        for (const char* key : kKeys) {
            Saves().Save(key, damage);
        }
        RebootAfterKill();
        Settle();
        ASSERT_TRUE(salon.reception->IsUnlocked());
        ASSERT_TRUE(salon.machines[0]->IsUnlocked());
        EXPECT_GT(CustomerManager::Instance()->currentSpawnRate, 0);
        // A speed level taken over unchecked from the largest int would go far beyond this bound.
        EXPECT_LT(salon.player->speed, 5 * kTestPlayerSpeed);

        StandIn(salon.reception->workZone, 0s);
        // Both have to come true within 60 s: a star on the desk, which takes a customer who was
        // served, and a worker at the first machine.
        EXPECT_TRUE(
            RunUntil([&] { return salon.starDesk->GetStarAmount() > 0 && salon.machines[0]->GetWorker(); }, 60s));
        EXPECT_GT(TakeLogged("is discarded"), 0);
    }
}

TEST_F(DamagedSaveTest, AWrongValueIsReportedOnceAndTheOthersAreKept) {
    Open({.machines = {HairCut}});
    SetDollars(77);
    // A bool under a key that holds a number. It must be logged exactly once, and the balance
    // beside it must come back as 77.
    Saves().Save("playerCapacity", true);
    RebootAfterKill();
    EXPECT_EQ(TakeLogged("playerCapacity is discarded"), 1);
    EXPECT_EQ(Dollars(), 77);
}

TEST_F(DamagedSaveTest, AKillWhileThePileIsCreditedLeavesEnoughForTheFirstPurchases) {
    Open({.machines = {HairCut, HairCut}, .tutorial = true});
    Saves().Save("currency_dollar", 36);
    RebootAfterKill();
    EXPECT_EQ(Tutorial().CurrentState(), TutorialState::ActivateReception);
    // Whatever part of the pile had been saved, the balance comes back as two prices, one for the
    // desk and one for the first machine.
    EXPECT_EQ(Dollars(), 2 * kTestPrice);

    Settle();
    PayAt(salon.reception->zoneController->paymentZone);
    RebootAfterKill();
    // With the desk paid, one price is left after another kill; it must not be filled up to two
    // again.
    EXPECT_EQ(Dollars(), kTestPrice);
}

TEST_F(DamagedSaveTest, ATutorialThatStartsOverFreesThePlayerWhenItsCustomerSitsElsewhere) {
    OpenAndBuy({.machines = {HairCut, HairCut, HairWash}});
    Saves().Save("tutorial_index_version_1.0", 3);
    RebootAfterKill();
    // Makes the first machine busy, so that the customer has to sit down at the second one, away
    // from the seat the tutorial began with.
    salon.machines[0]->SetAreaState(WorkAreaState::InProcess);
    Buy(salon.machines[1]);
    Settle();
    CustomerManager::Instance()->MustSpawn();
    StandIn(salon.reception->workZone, 0s);
    ASSERT_TRUE(Reaches(CustomerManager::Instance()->GetFirstCustomer(), CustomerState::Care));
    RunFor(3s);
    EXPECT_FALSE(salon.player->IgnoreMovement());
}

TEST_F(DamagedSaveTest, AnUpgradedAreaStillPutsTheNextOnSaleEvenInAClosedStage) {
    Open({.machines = {HairCut, HairWash}, .unbought = {HairCut, HairWash}, .addMore = [this](Object&) {
              PutOnSaleAfter(*salon.machines[0], *salon.machines[1]);
              // The second machine is inactive when the first is restored, so it has to learn
              // later, on becoming active, that it is on sale. The first is restored as Upgraded,
              // which must count as bought just like Unlocked.
              salon.machines[1]->GetObject().SetActive(false);
          }});
    Saves().Save("machine_0_imrpovable_enum_state", static_cast<int>(Upgraded));
    RebootAfterKill();
    Settle();
    salon.machines[1]->GetObject().SetActive(true);
    Settle();
    EXPECT_TRUE(IsSeen(salon.machines[1]->zoneController->paymentZone));
}

} // namespace
} // namespace Game::Orchidia

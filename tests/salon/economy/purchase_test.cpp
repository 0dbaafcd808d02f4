/*
 * Sells a machine through the zone in front of it: the price is paid bit by bit while the player
 * stands there, the machine unlocks, and the next one goes on sale. OpenShop sets up two machines,
 * the second locked until the first is bought, and the tests vary the balance, the level, the
 * moment of leaving and the save. Wallet, paid amount and area state have to agree at each point,
 * also after a kill or on a full disk. Settle is called before zones are checked, because they
 * appear with camera shows that take their turn.
 */
#include "apps/salon/builders/area_builder.h"
#include "salon/camera/camera_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/zones/info_zone.h"
#include "salon/zones/purchase_zone.h"
#include "tests/salon/economy/economy_fixture.h"
#include "tests/support/full_disk.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;
using enum ImprovableAreaState;

constexpr int kPrice = 100;
// Holds what has been paid so far towards the state Unlocked, not what is still owed.
constexpr const char* kPaidKey = "machine_0Unlocked_paid_amount";

/// A machine that is for sale from `level` on, and whose purchase puts a second one on sale.
class PurchaseTest : public EconomyTest {
protected:
    void OpenShop(int level = 0, ImprovableAreaState state = Locked) {
        // Level and state are copied into the function, so it stays usable after OpenShop has
        // returned. The price and stars apply to both machines, the level gate and the initial
        // state to the first alone.
        const auto plan = [=](AreaPlan& machine) {
            machine.item.purchaseCost = kPrice;
            machine.item.purchaseStar = 3;
            if (machine.item.ID == "machine_0") {
                machine.item.initialAreaState = state;
                machine.item.requiredPlayerLevel = level;
            }
        };
        Open({.machines = {CareType::HairCut, CareType::HairWash},
              .unbought = {CareType::HairCut, CareType::HairWash},
              .adjustMachine = plan,
              .addMore = [this](Object&) { PutOnSaleAfter(First(), Second()); }});
    }

    CareMachine& First() const { return *salon.machines[0]; }
    CareMachine& Second() const { return *salon.machines[1]; }
    ZoneController& Zones() const { return *First().zoneController; }
    PurchaseZone& Payment() const { return *Zones().paymentZone->GetComponent<PurchaseZone>(); }

    void PayUntilTheWalletHolds(int dollars) {
        StandIn(Payment(), 0s);
        // Waits for an exact balance, so the amount has to be one that the payment passes through.
        // The player is left standing in the zone. A failed ASSERT ends this helper but not the
        // test that called it.
        ASSERT_TRUE(RunUntil([&] { return Dollars() == dollars; }));
    }
};

TEST_F(PurchaseTest, PayingBuysTheMachineGivesItsStarsAndPutsTheNextOnSale) {
    OpenShop();
    Settle();
    EXPECT_TRUE(IsSeen(Second().zoneController->lockZone));
    SetDollars(130);

    WalkTo(Payment());
    Settle();
    EXPECT_EQ(First().State, Unlocked);
    // 130 - 100 = 30: the payment stops at the price although there is more in the wallet.
    EXPECT_EQ(Dollars(), 30);
    EXPECT_FALSE(Zones().paymentZone->IsActive());
    EXPECT_EQ(PlayerLevelManager::Instance()->GetStarAmount(), 3);
    EXPECT_TRUE(WasReported("stage_1:machine_0:unlock:dollar:complete"));
    EXPECT_TRUE(IsSeen(Second().zoneController->paymentZone));
    EXPECT_FALSE(Second().zoneController->lockZone->IsActive());
    // Unlocked is saved as the number 2.
    EXPECT_EQ(Saves().Load("machine_0_imrpovable_enum_state", 0), 2);
}

TEST_F(PurchaseTest, OnAFullDiskAPaymentStillBuysAndIsSavedOnceThereIsRoom) {
    OpenShop();
    Settle();
    SetDollars(130);
    const auto full = FullDisk::Install();
    *full = true;

    WalkTo(Payment());
    Settle();
    EXPECT_EQ(First().State, Unlocked);
    EXPECT_EQ(Dollars(), 30);
    EXPECT_EQ(GetApp().ExceptionCount(), 0);
    // The payment changes the save several times, yet the failure is logged once.
    EXPECT_EQ(TakeLogged("Could not save"), 1);

    *full = false;
    RunFor(1.1s);
    RebootAfterKill();
    EXPECT_EQ(Dollars(), 30);
    EXPECT_EQ(Saves().Load("machine_0_imrpovable_enum_state", 0), 2);
}

TEST_F(PurchaseTest, RunningAcrossOrComingWithAnEmptyWalletPaysNothing) {
    OpenShop();
    Settle();
    // The wallet is still empty here, so even a full stay must leave the price unpaid.
    PayAt(Zones().paymentZone);
    SetDollars(kPrice);

    // The player starts 3 to the left and has to end more than 2 to the right, which proves that
    // the zone was crossed. The wallet holds the whole price, so it is the running that prevents
    // the payment.
    salon.player->GetTransform().SetPosition(Payment().GetTransform().Position() - kRight * 3.f);
    Steer(kRight);
    RunFor(1.5s);
    EXPECT_GT(salon.player->GetTransform().Position().x, Payment().GetTransform().Position().x + 2);
    host.input.Lift();
    RunFor(2s);
    EXPECT_EQ(Dollars(), kPrice);
}

TEST_F(PurchaseTest, APaymentInterruptedByLeavingGoesOnFromWhereItStopped) {
    OpenShop();
    Settle();
    SetDollars(kPrice);
    PayUntilTheWalletHolds(70);
    StepAway();
    RunFor(2s);
    EXPECT_EQ(Dollars(), 70);
    // The wallet went from 100 to 70, so 30 are paid and the sign shows the 70 that remain.
    EXPECT_EQ(Payment().priceText->Text(), "70");
    EXPECT_TRUE(Near(Payment().scaleTransform->LocalScale(), kOne));

    SetDollars(500);
    PayAt(Zones().paymentZone);
    EXPECT_EQ(First().State, Unlocked);
    // 500 - 70 = 430. Starting over at the full price would leave 400.
    EXPECT_EQ(Dollars(), 430);
}

TEST_F(PurchaseTest, AKillInMidPaymentLosesNoMoney) {
    OpenShop();
    Settle();
    SetDollars(kPrice);
    PayUntilTheWalletHolds(60);

    RebootAfterKill();
    Settle();
    // 40 were paid before the kill, so wallet and remaining price are both 60. The two have to be
    // saved in step, or money would be lost or gained here.
    EXPECT_EQ(Dollars(), 60);
    EXPECT_EQ(Payment().priceText->Text(), "60");
    PayAt(Zones().paymentZone);
    EXPECT_EQ(First().State, Unlocked);
}

TEST_F(PurchaseTest, AnAreaFoundFullyPaidIsBought) {
    OpenShop();
    // The full price is noted but the state is still Locked, as after a kill between the last
    // dollar and the purchase. The area has to unlock without anyone standing in the zone.
    Saves().Save(kPaidKey, kPrice);
    RebootAfterKill();
    Settle();

    EXPECT_EQ(First().State, Unlocked);
    EXPECT_FALSE(Zones().paymentZone->IsActive());
    EXPECT_TRUE(IsSeen(Second().zoneController->paymentZone));
}

TEST_F(PurchaseTest, AnAreaFoundBoughtStillPutsTheNextOnSale) {
    OpenShop();
    // The first machine is restored as bought, so no purchase happens in this run that could put
    // the second one on sale.
    Saves().Save("machine_0_imrpovable_enum_state", 2);
    RebootAfterKill();
    Settle();

    EXPECT_TRUE(IsSeen(Second().zoneController->paymentZone));
    EXPECT_FALSE(Second().zoneController->lockZone->IsActive());
}

TEST_F(PurchaseTest, AZoneRestoredLateIsSeenWithoutACameraShow) {
    OpenShop();
    RunFor(11s);
    RestartLevel();
    // Expects the wait to run out: for 2 s the camera must not turn to the zone, which
    // nevertheless has to be there at full size.
    EXPECT_FALSE(RunUntil([&] { return CameraManager::Instance()->ActiveVirtualCamera() == Zones().cam; }, 2s));
    EXPECT_TRUE(IsSeen(Zones().paymentZone));
}

TEST_F(PurchaseTest, ALevelGateExplainsItselfAndOpensAlsoWhenItsLevelIsSkipped) {
    OpenShop(2);
    Settle();
    const auto info = Zones().reachLevelZone->GetComponent<InfoZone>();
    StandIn(info, 0.6s);
    EXPECT_TRUE(IsSeen(info->popUp->GetObject()));
    // The gate asks for level 2, counted from 0, and shows it as 3.
    EXPECT_EQ(info->reachLevelText->Text(), "3");
    EXPECT_EQ(info->lockText->Text(), "到达3级解锁");
    StepAway();

    // Level 1 is not enough. The two levels after it lead to 3, past the 2 that is asked for, and
    // the gate has to open all the same.
    GainLevels(1);
    Settle();
    EXPECT_FALSE(info->popUp->GetObject().IsActive());
    EXPECT_TRUE(IsSeen(Zones().reachLevelZone));

    GainLevels(2);
    Settle();
    EXPECT_TRUE(IsSeen(Zones().paymentZone));
    EXPECT_FALSE(Zones().reachLevelZone->IsActive());
}

TEST_F(PurchaseTest, ALevelGainedWhileTheGateWaitsForTheCameraStillOpensIt) {
    OpenShop(1, Disable);
    Settle();
    // Keeps the camera busy, so that the first machine's zone has to wait for its show. The level
    // is gained during that wait, and the gate chosen before must give way to the payment zone.
    Second().zoneController->JustDisplay();
    First().OnAreaStateUpdate(Disable, Locked);
    GainLevels(1);
    Settle();

    EXPECT_TRUE(IsSeen(Zones().paymentZone));
    EXPECT_FALSE(Zones().reachLevelZone->IsActive());
    EXPECT_FALSE(Zones().lockZone->IsActive());
}

TEST_F(PurchaseTest, AnAreaGivenAwayBeforeItsShowGetsNoPaymentZone) {
    OpenShop(0, Disable);
    Settle();
    First().OnAreaStateUpdate(Disable, Locked);
    // The area is unlocked with no frame after it was put on sale, so the show that is still due
    // must not bring up a zone for something already owned.
    First().OnAreaStateUpdate(Locked, Unlocked);
    Settle();

    EXPECT_FALSE(Zones().paymentZone->IsActive());
    EXPECT_FALSE(Zones().lockZone->IsActive());
}

TEST_F(PurchaseTest, AnEarlyUpgradeOfferWaitsForThePurchase) {
    OpenShop();
    Settle();
    // Offered while the machine is still locked: nothing may appear yet, but the offer has to be
    // remembered, as it isn't repeated after the purchase.
    First().UpgradeStateControl();
    Settle();
    EXPECT_FALSE(Zones().upgradeZone->IsActive());

    SetDollars(kPrice);
    PayAt(Zones().paymentZone);
    Settle();
    EXPECT_TRUE(IsSeen(Zones().upgradeZone));
}

TEST_F(PurchaseTest, SavedValuesOutOfRangeLeaveAGameThatRuns) {
    OpenShop();
    for (const int value : {-7, 99, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(value);
        for (const char* key :
             {"currency_dollar", "Level_Item_Index_Save_Key_Version_1.0", "Collected_Star_Amount_Save_Key_Version_1.0",
              "star_amount_key", "machine_0_imrpovable_enum_state", kPaidKey, "machine_0_imrpovable_upgrade_level",
              "machine_0_upgraded_item_index", "machine_0_money_earning", "truck_imrpovable_upgrade_level",
              "playerCapacity", "playerWorkSpeed"}) {
            Saves().Save(key, value);
        }
        RebootAfterKill();
        Settle();
        EXPECT_GE(Dollars(), 0);
        // Collects the stars at the desk, so that a damaged star count also reaches the player's
        // level.
        StandIn(salon.starDesk->waitingPoint, 1s);
        SetDollars(kPrice);
        // Depending on the value, the machine comes back locked or already bought. If it is
        // locked, it must still be possible to buy it at the normal price.
        if (First().State == Locked) {
            PayAt(Zones().paymentZone);
        }
        EXPECT_EQ(First().State, Unlocked);
        EXPECT_GE(PlayerLevelManager::Instance()->GetLevel(), 0);
    }
}

} // namespace
} // namespace Game::Orchidia

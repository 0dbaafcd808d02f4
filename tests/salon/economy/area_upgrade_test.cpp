/*
 * Plays the upgrade of a care machine, and once that of the truck's area, from the offer to the
 * look that is kept. Offer opens the salon, puts the first machine's upgrade on sale and fills the
 * wallet; the tests then pay by standing in the zone and tap through the pop-up that follows. The
 * outcome is read from the wallet, the live camera, the save and the looks that are active. The
 * steps build on each other: a zone has to be shown before it is paid, and a pop-up has to be open
 * before its sections can be tapped.
 */
#include "apps/salon/builders/area_builder.h"
#include "engine/camera/camera.h"
#include "salon/areas/area_content_control.h"
#include "salon/areas/area_upgrade_button.h"
#include "salon/camera/camera_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/supplies/truck_area.h"
#include "salon/zones/upgrade_zone.h"
#include "tests/salon/economy/economy_fixture.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;
using enum ImprovableAreaState;

class AreaUpgradeTest : public EconomyTest {
protected:
    /// Two machines, with the upgrade of the first on offer from `level` on.
    void Offer(int level = 0) {
        Open({.machines = {CareType::HairCut, CareType::HairWash}, .adjustMachine = [level](AreaPlan& plan) {
                  plan.item.upgradablePlayerLevel = level;
                  plan.item.upgradeStar = 2;
              }});
        Settle();
        Area().UpgradeStateControl();
        Settle();
        // Three prices leave room for a second charge to show itself: one sale leaves two prices,
        // a double one would leave a single price.
        SetDollars(3 * kTestPrice);
    }

    CareMachine& Area() const { return *salon.machines[0]; }
    Ref<Object> Zone() const { return Area().zoneController->upgradeZone; }
    static Ref<VirtualCamera> LiveCamera() { return CameraManager::Instance()->brain->LiveCamera(); }

    /// The names of the looks that are shown.
    std::string Look() const {
        // All active looks are joined, so a comparison with "Blue" also fails when another look
        // was left on, as in "PlainBlue".
        const auto looks = Area().GetComponent<UpgradeContentControl>();
        std::string shown = looks->plainContent->IsActive() ? "Plain" : "";
        for (const auto& look : looks->upgradeContents) {
            shown += look->IsActive() ? look->Name() : "";
        }
        return shown;
    }
};

TEST_F(AreaUpgradeTest, APaidUpgradeIsTriedOnPickedOnceAndKept) {
    Offer();
    EXPECT_EQ(Look(), "Plain");
    PayAt(Zone());
    EXPECT_EQ(LiveCamera(), Area().upgradeVirtualCam);
    EXPECT_EQ(Area().GetPaidAmount(Upgraded), 0);

    Tap(Shown("Section0/Preview"));
    EXPECT_EQ(Look(), "Purple");
    EXPECT_TRUE(WasReported("stage_1:haircut_purple:other:free:show"));
    // The button is looked up once, because Shown finds active objects and may return nothing
    // after the first tap. The second tap must add nothing: the stars stay at 2 and two of the
    // three prices are left.
    const auto pick = Shown("Section1/Pick");
    Tap(pick);
    Tap(pick);
    Settle();
    EXPECT_TRUE(WasReported("stage_1:haircut_blue:other:free:buy"));
    EXPECT_EQ(LiveCamera(), CameraManager::Instance()->initialCam);
    EXPECT_EQ(PlayerLevelManager::Instance()->GetStarAmount(), 2);
    EXPECT_EQ(Dollars(), 2 * kTestPrice);
    EXPECT_EQ(salon.machines[1]->State, Unlocked);

    Reboot();
    Settle();
    EXPECT_EQ(Area().State, Upgraded);
    EXPECT_EQ(Area().GetUpgradeLevel(), 1);
    EXPECT_EQ(Area().UpgradableItem().GetEarningAmounts().money, 4);
    EXPECT_EQ(Look(), "Blue");
    EXPECT_FALSE(Zone()->IsActive());
}

TEST_F(AreaUpgradeTest, AChoicePutOffWaitsBehindAButtonInTheWorldAndIsNotSoldAgain) {
    Offer();
    PayAt(Zone());
    Tap(Shown("Section2/Preview"));
    Tap(Shown("Card/Close"));
    // Makes the offer again while the paid choice is still open; the zone must stay closed, or the
    // same upgrade would be sold twice.
    Area().UpgradeStateControl();
    Settle();
    EXPECT_EQ(Look(), "Plain");
    EXPECT_FALSE(Zone()->IsActive());

    Reboot();
    StandIn(Area().workPoint, 3s);
    // Tap needs an element with a screen rectangle. For a button in the world, a point 0.6 above
    // its origin is projected to the screen instead.
    const Vec3 button = Area().areaUpgradeButton->GetTransform().TransformPoint(kUp * 0.6f);
    TapAt(Vec2{Camera::Main()->WorldToScreenPoint(button)});
    RunFor(0.5s);
    Tap(Shown("Section2/Pick"));
    EXPECT_EQ(Look(), "Yellow");
    EXPECT_FALSE(Area().areaUpgradeButton->GetObject().IsActive());
}

TEST_F(AreaUpgradeTest, AnUpgradeFoundFullyPaidOpensItsPopUp) {
    Offer();
    // The key joins the area's ID, the state that is paid for and a suffix. With the full price in
    // it and no look picked, the game comes up as if it had ended between payment and choice.
    Saves().Save("machine_0Upgraded_paid_amount", kTestPrice);
    RebootAfterKill();
    RunFor(2s);

    EXPECT_TRUE(Shown("Section0/Pick"));
    EXPECT_EQ(LiveCamera(), Area().upgradeVirtualCam);
    EXPECT_FALSE(Zone()->IsActive());
}

TEST_F(AreaUpgradeTest, AnUpgradePaidWhileAnotherPopUpIsOpenStaysPaid) {
    Offer();
    // The second machine's pop-up is open first, so the payment for the first machine goes through
    // without its own pop-up.
    salon.machines[1]->OnUpgradeCompleted();
    PayAt(Zone());
    EXPECT_TRUE(Area().areaItem->HasBeenUpgraded());
    Tap(Shown("Card/Close"));
    Settle();

    // Stepping in again opens the pop-up that is still owed. The balance of two prices shows that
    // nothing more was charged.
    PayAt(Zone());
    EXPECT_EQ(LiveCamera(), Area().upgradeVirtualCam);
    EXPECT_EQ(Dollars(), 2 * kTestPrice);
}

TEST_F(AreaUpgradeTest, TheZoneWaitsUnseenForItsLevelAndOpensAlsoWhenThatIsSkipped) {
    Offer(1);
    EXPECT_FALSE(IsSeen(Zone()));

    // Two levels are completed with no frame between them, which takes the player from 0 to 2,
    // past the 1 that the offer asks for.
    GainLevels(2);
    Settle();
    EXPECT_TRUE(IsSeen(Zone()));
    PayAt(Zone());
    EXPECT_TRUE(Shown("Section0/Pick"));
}

TEST_F(AreaUpgradeTest, ALevelUpHeardWhileTheZoneWaitsForItsShowPopsItUpOnlyOnce) {
    Offer(1);
    // Shows of the other machine keep the camera busy, so the zone's own show waits behind them.
    for (int i = 0; i < 4; ++i) {
        salon.machines[1]->zoneController->JustDisplay();
    }
    int pops = 0;
    bool wasSeen = false;
    // Counts the changes from unseen to seen. Since IsSeen wants full size, a zone that shrinks
    // and pops up again counts twice. Returning false keeps RunUntil going for its whole 12
    // seconds.
    const auto countPops = [&] {
        const bool isSeen = IsSeen(Zone());
        pops += isSeen && !wasSeen;
        wasSeen = isSeen;
        return false;
    };
    GainLevels(1);
    ASSERT_TRUE(RunUntil([&] { return Zone()->GetTransform().LocalScale().x > 0; })); // It heard, and waits.
    GainLevels(1);
    (void)RunUntil(countPops, 12s);
    EXPECT_EQ(pops, 1);
}

TEST_F(AreaUpgradeTest, BelowItsLevelTheZoneShowsNoPriceAndTakesNothing) {
    Offer(1);
    Reboot();
    Settle();
    PayAt(Zone());

    EXPECT_FALSE(Zone()->GetComponent<UpgradeZone>()->content->IsActive());
    EXPECT_EQ(Dollars(), 3 * kTestPrice);
}

TEST_F(AreaUpgradeTest, TheTrucksUpgradeNeedsNoPopUpAndTopsTheRackUpHigher) {
    Open({.machines = {CareType::Solarium}, .deliveries = true});
    TruckArea& area = *salon.truck->truckArea;
    Storage& rack = *salon.truck->targetStorage;
    // Stops as soon as anything is on the rack, so finding 6 right away also says that a delivery
    // arrives in one go.
    ASSERT_TRUE(RunUntil([&] { return rack.GetResourceItemAmount() > 0; }));
    EXPECT_EQ(rack.GetResourceItemAmount(), 6);

    area.UpgradeStateControl();
    Settle();
    SetDollars(2 * kTestPrice);
    PayAt(area.zoneController->upgradeZone);
    // Leaves time for the next delivery, which fills up to 7 instead of 6. The area's state stays
    // Unlocked here, unlike that of an upgraded machine.
    RunFor(30s);
    EXPECT_EQ(rack.GetResourceItemAmount(), 7);
    EXPECT_EQ(area.State, Unlocked);
    EXPECT_FALSE(area.zoneController->upgradeZone->IsActive());
    EXPECT_EQ(Dollars(), kTestPrice);
}

} // namespace
} // namespace Game::Orchidia

/*
 * Follows a building from sale to last upgrade: payment in steps, rewarded visits, unlocking,
 * looks, the upgrade popup, and what survives a kill. Tests give the inventory money, put the
 * player into a drop zone and let time run, then compare the money, the saved state and the
 * visible parts. The mill costs 100 unless a test changes its price, and most of the numbers below
 * follow from that.
 */
#include "arcade_idle/buildings/building_upgrade_popup.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "engine/ui/ui.h"
#include "framework/events/event_listener.h"
#include "tests/arcade_idle/building_fixture.h"

namespace Testing {
namespace {

constexpr auto kDuration = BuildingUpgradeType::ProduceDuration;

// Adds ready-made mills to the fixture. The shed and the unlock count are set up by
// AddMillAndShed, so they mean nothing in tests that use another builder.
class BuildingTest : public BuildingFixture {
protected:
    /// The mill, and after it a shed that is not for sale yet.
    Ref<Building> AddMillAndShed() {
        // This callback runs while the mill is being built, before its first frames, so the link
        // to the shed is in place when the mill starts.
        return AddBuilding([this](Building& first) {
            const auto item = ItemNamed<BuildingItem>("shed");
            item->cost = {.currency = money, .amount = 40};
            shed = first.GetObject().Add<Building>("Shed");
            Furnish(*shed, item);
            // Furnish marks a building as available, so this has to come after it.
            shed->isAvailable = false;
            first.nextBuildings = {shed};
            first.onUnlocked.Connect(first, [this] { ++unlocks; });
        });
    }

    /// A bought mill with four looks: "Look0" to "Look3".
    Ref<Building> AddMillWithLooks() {
        return AddBuilding([](Building& building) {
            building.isUnlocked = true;
            for (int i = 0; i < 4; ++i) {
                // The raised position and the scale of 2 differ from the defaults, so an animation
                // that ends at scale 1 or at the origin is caught by ExpectLook.
                const Placement placement{.at = kUp, .scale = Vec3{2}, .active = i == 0};
                building.levelUpgradeObjects.push_back(
                    {{building.GetObject().AddChild(fmt::format("Look{}", i), placement)}});
            }
        });
    }

    static void ExpectLook(Ref<Building> building, int level) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Part(building, fmt::format("Look{}", i)).IsActive(), i == level) << i << " at level " << level;
        }
        const Transform& look = Part(building, fmt::format("Look{}", level)).GetTransform();
        EXPECT_TRUE(Near(look.LocalScale(), Vec3{2}));
        EXPECT_TRUE(Near(look.LocalPosition(), kUp));
    }

    /// The money that each analytics event of that name reported.
    std::vector<int> Reported(std::string_view id) const {
        std::vector<int> amounts;
        for (const DesignEvent& event : host.analytics.designEvents) {
            if (event.id == id) {
                // Takes the event's last field, which has to be an int; std::get throws for
                // another type.
                amounts.push_back(std::get<int>(event.fields.back().second));
            }
        }
        return amounts;
    }

    Ref<Building> shed;
    int unlocks = 0;
};

TEST_F(BuildingTest, APurchaseIsPaidInStepsOpensTheBuildingAndOffersTheNext) {
    IdleInventory::EarnMoney(1000);
    const auto building = AddMillAndShed();
    EXPECT_FALSE(Part(building, "Hut").IsActive());
    EXPECT_FALSE(shed->dropZone->GetObject().IsActive());
    std::vector<int> totals;
    // Connected after the money was earned, so the list holds only the totals left by payments.
    IdleInventory::Events()->onCurrencyChanged.Connect(building,
                                                       [&] { totals.push_back(IdleInventory::TotalMoney()); });
    // Held by reference, so that an announcement made later in the test shows up in it.
    const auto& announced = Hear(IdleInventory::Events()->onBuildingUnlock);

    StepInto(building->dropZone);
    ASSERT_TRUE(RunUntil([&] { return building->isUnlocked; }, 1s));
    // The purchase counts as soon as the last payment is made, while the opening animation still
    // has to play. The time below lets it finish.
    EXPECT_EQ(building->CurrentState(), Building::State::OpenAnimating);
    RunFor(1.5s);

    // The price of 100 is paid as 32 + 32 + 32 + 4; the last step takes just what is still owed.
    EXPECT_EQ(totals, (std::vector{968, 936, 904, 900}));
    EXPECT_EQ(Reported("buy_idle_item"), std::vector{900});
    EXPECT_EQ(unlocks, 1);
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_EQ(std::any_cast<Ref<Building>>(announced[0]), building);
    EXPECT_EQ(IdleInventory::UnlockedBuildings().at("mill"), building);
    EXPECT_EQ(building->CurrentState(), Building::State::Idle);
    EXPECT_TRUE(Near(Part(building, "Hut").GetTransform().LocalScale(), kOne));
    EXPECT_FALSE(Part(building, "Site").IsActive());
    EXPECT_FALSE(building->dropZone->GetObject().IsActive());
    EXPECT_TRUE(shed->dropZone->GetObject().IsActive());
}

TEST_F(BuildingTest, APaymentWaitsForMoneyAndEndsWhenThePlayerLeaves) {
    IdleInventory::EarnMoney(50);
    const auto building = AddBuilding();
    StepInto(building->dropZone);
    RunFor(1s);
    // The first 50 are spent, which leaves 50 owed. The player is still in the zone, so these 5
    // are taken too and 45 remain.
    IdleInventory::EarnMoney(5);
    RunFor(0.1s);
    EXPECT_EQ(building->dropZone->zoneUI.costText->Text(), "45");

    StepOut();
    RunFor(0.1s);
    IdleInventory::EarnMoney(44);
    RunFor(0.5s);
    // Money earned after the player left is not taken, so the debt is unchanged.
    EXPECT_EQ(building->GetRemainingAmount(), 45);
    EXPECT_TRUE(IdleInventory::IsMoneyEnough(building));
}

TEST_F(BuildingTest, ThePaymentThrowsTheBillsThatThePlayerCarries) {
    mill->cost = {.currency = wood, .amount = 4};
    IdleInventory::EarnMoney(6);
    Player().GetObject().BuildChild("Bills", {}, [this](Object& back) {
        const auto stack = Player().moneyStacker = back.AddComponent<IdleStack>();
        stack->characterItem = you;
        stack->collectibleCurrencies = {wood};
        stack->startResourceItem = woodItem;
    });
    const auto building = AddBuilding();
    // Six bills are on the player's back before the purchase. The price of 4 leaves 2, both in the
    // stack and in the inventory.
    ASSERT_EQ(Player().moneyStacker->CurrentCapacity(), 6);
    StepInto(building->dropZone);
    RunFor(1s);
    EXPECT_EQ(Player().moneyStacker->CurrentCapacity(), 2);
    EXPECT_EQ(IdleInventory::TotalMoney(), 2);
}

TEST_F(BuildingTest, AKillAtAnyStepOfAPurchaseLosesNeitherMoneyNorTheNextBuilding) {
    IdleInventory::EarnMoney(130);
    for (int kills = 0; kills < 20; ++kills) {
        const auto building = AddMillAndShed();
        // Each payment lowers the money and the debt by the same amount, so their difference stays
        // at 130 - 100 = 30 after any kill. A step of 32, for example, gives 98 - 68.
        ASSERT_EQ(IdleInventory::TotalMoney() - building->GetRemainingAmount(), 30);
        if (building->isUnlocked) {
            break;
        }
        const int owed = building->GetRemainingAmount();
        StepInto(building->dropZone);
        // Stops as soon as one more payment has been made, so the kill lands in the middle of the
        // purchase. Twenty rounds are the upper limit; the loop ends at the first boot that finds
        // the mill bought.
        ASSERT_TRUE(RunUntil([&] { return building->GetRemainingAmount() < owed; }, 1s));
        RebootAfterKill();
    }
    EXPECT_EQ(IdleInventory::TotalMoney(), 30);
    EXPECT_TRUE(shed->dropZone->GetObject().IsActive());
}

TEST_F(BuildingTest, APriceThatHasFallenToWhatWasPaidUnlocksTheBuilding) {
    // Covers a payment equal to the price (100 of 100), one above it (130 of 100) and more
    // activations than are asked for (5 of 3). The player never enters the zone, so the unlock has
    // to come from loading.
    for (const auto [type, paid] :
         {std::pair(CostType::Currency, 100), {CostType::Currency, 130}, {CostType::Rewarded, 5}}) {
        Store(
            "Buildings", IdleInventory::FileBuildingsPath(),
            fmt::format(R"({{"mill": {{"available": true, "cost": {{"paidAmount": {0}, "paidRewardAmount": {0}}}}}}})",
                        paid));
        // Set before the reboot so that the new boot sees the changed price. The type is captured
        // by value because the callback outlives this turn of the loop.
        configure = [this, type](IdleReferences&) {
            mill->cost = {.costType = type, .amount = 100, .rewardAmount = 3};
        };
        Reboot();
        const auto building = AddMillAndShed();
        RunFor(1.5s);
        EXPECT_TRUE(Part(building, "Hut").IsActive()) << paid;
        EXPECT_TRUE(shed->isAvailable) << paid;
    }
}

TEST_F(BuildingTest, AFreeBuildingWithNothingToOpenIsTakenWithoutMoney) {
    mill->cost.amount = 0;
    const auto building = AddBuilding([](Building& made) { made.buildingObjects.clear(); });
    // A price of zero does not open the building by itself; the player still has to enter the
    // zone.
    EXPECT_FALSE(building->isUnlocked);
    StepInto(building->dropZone);
    EXPECT_TRUE(RunUntil([&] { return building->CurrentState() == Building::State::Idle; }, 1s));
}

TEST_F(BuildingTest, ARewardedPriceCountsOneActivationForEachVisit) {
    mill->cost = {.costType = CostType::Rewarded, .currency = money, .rewardAmount = 3};
    IdleInventory::EarnMoney(7);
    const auto building = AddMillAndShed();
    std::size_t reportedAtUnlock = 0;
    Object& ear = Object::Create("Ear");
    // Notes how many activations had been reported at the moment of the unlock, which the totals
    // at the end could not show.
    Listen(ear, IdleInventory::Events()->onBuildingUnlock).Connect(ear, [&](const std::any&) {
        reportedAtUnlock = Reported("rw_idle_item_ad_completed").size();
    });
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_EQ(building->dropZone->zoneUI.rewardText->Text(), fmt::format("{}/3", visit));
        EXPECT_FALSE(building->isUnlocked);
        StepInto(building->dropZone);
        // A whole second in the zone counts once, although the zone starts to act after 0.1 s.
        // Leaving is what makes the next visit count.
        RunFor(1s);
        StepOut();
        RunFor(0.1s);
    }
    EXPECT_TRUE(Part(building, "Hut").IsActive());
    EXPECT_TRUE(shed->isAvailable);
    // Activations spend no money, so each report carries the same 7.
    EXPECT_EQ(Reported("rw_idle_item_ad_completed"), (std::vector{7, 7, 7}));
    // The building is bought before the last activation is reported.
    EXPECT_EQ(reportedAtUnlock, 2U);
    // The building's own onUnlocked stays silent for a rewarded price, unlike the inventory's
    // onBuildingUnlock heard above.
    EXPECT_EQ(unlocks, 0);
}

TEST_F(BuildingTest, EachUpgradeEndsWithItsLookAloneAndAtFullSize) {
    IdleInventory::EarnMoney(60);
    auto building = AddMillWithLooks();
    for (int level = 1; level <= 2; ++level) {
        building->UpgradeLevel(kDuration);
        RunFor(1.5s);
        ExpectLook(building, level);
    }

    RebootAfterKill();
    building = AddMillWithLooks();
    // Checked with no extra time after the reboot: the saved level shows its look at once, without
    // playing the upgrades again.
    ExpectLook(building, 2);
    building->UpgradeLevel(kDuration);
    RunFor(1.5s);
    ExpectLook(building, 3);
}

TEST_F(BuildingTest, UpgradesInQuickSuccessionEndWithTheLastLook) {
    IdleInventory::EarnMoney(30);
    const auto building = AddMillWithLooks();
    // The taps are 0.1 s apart, far less than the 1.5 s allowed for a change of look elsewhere.
    // With prices of 10 and 20, as in the popup test, the 30 earned pays for two levels, so the
    // third tap buys nothing.
    for (int tap = 0; tap < 3; ++tap) {
        building->UpgradeLevel(kDuration);
        RunFor(0.1s);
    }
    RunFor(1.5s);
    ExpectLook(building, 2);
}

TEST_F(BuildingTest, ThePopupSellsLevelsUntilTheLast) {
    Ref<BuildingUpgradePopup> shop;
    AddBuilding([&](Building& made) {
        made.isUnlocked = true;
        Object& canvas = AddWorldCanvas(made.GetObject(), "Upgrade", {300, 200})->GetObject();
        shop = made.buildingUpgradePopup = canvas.AddComponent<BuildingUpgradePopup>();
        shop->popup = AddPopup(canvas);
        shop->levelText = AddText(canvas, "Level");
        shop->descriptionText = AddText(canvas, "Gain");
        shop->upgradeButton = AddButton(canvas, "Buy");
        for (int i = 0; i < 3; ++i) {
            Object& star = canvas.AddChild("Star", {.scale = kZero});
            // The order of the children matters: the checks below read the gold part as child 1.
            star.AddChild("Socket");
            star.AddChild("Gold");
            shop->stars.emplace_back(star);
        }
    });
    IdleInventory::EarnMoney(29);
    shop->UpdateUI();
    shop->popup->Show();
    EXPECT_FALSE(shop->stars[0]->IsActive());
    RunFor(2s);
    EXPECT_TRUE(Near(shop->stars[2]->GetTransform().LocalScale(), kOne));
    EXPECT_EQ(shop->descriptionText->Text(), "Production Speed +50.00%");

    // The first click costs 10 and leaves 19. The next level costs 20, so the second click changes
    // nothing and the button is disabled.
    shop->UpgradeButtonClick();
    shop->UpgradeButtonClick();
    EXPECT_EQ(IdleInventory::TotalMoney(), 19);
    EXPECT_EQ(shop->levelText->Text(), "LEVEL 2");
    EXPECT_EQ(shop->upgradeButton->GetComponentInChildren<Label>()->Text(), "$20");
    EXPECT_FALSE(shop->upgradeButton->GetIsEnabled());
    EXPECT_TRUE(shop->stars[0]->GetTransform().Child(1).GetObject().IsActive());
    EXPECT_FALSE(shop->stars[1]->GetTransform().Child(1).GetObject().IsActive());

    // Now 19 + 31 = 50 covers the 20. That click reaches the last level and closes the popup, so
    // the click after it must not raise the level.
    IdleInventory::EarnMoney(31);
    shop->UpgradeButtonClick();
    shop->UpgradeButtonClick();
    EXPECT_EQ(shop->levelText->Text(), "LEVEL 3");
    EXPECT_EQ(shop->descriptionText->Text(), "Production Speed +00.00%");
    EXPECT_EQ(shop->popup->state, Popup::State::Hidden);
    EXPECT_FALSE(shop->GetObject().IsActive());
}

} // namespace
} // namespace Testing

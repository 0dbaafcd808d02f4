/*
 * Drives zones with a scripted character and checks when they report ready and exit. AddZone
 * builds the zone at the origin and counts its events in `readies` and `exits`. A test then places
 * the carrier with AddCarrier, lets time pass, and moves it off with PutCarrierAt or interrupts
 * its wait with Step. The counters run on through a test, so later expectations include earlier
 * visits. The last tests need no carrier and check hiding, upgrade prices and the progress bar.
 */
#include "arcade_idle/zones/progress_ui.h"
#include "arcade_idle/zones/snap_zone.h"
#include "arcade_idle/zones/wait_zone.h"
#include "engine/ui/ui.h"
#include "tests/arcade_idle/yard_fixture.h"

namespace Testing {
namespace {

class ZoneTest : public YardFixture {
protected:
    /// At the origin, with a wait of 0.5 s. Its events are counted.
    template <class T>
    Ref<T> AddZone(const std::type_identity_t<std::function<void(T&)>>& finish = [](T&) {}) {
        // `finish` runs last, so a test can override the wait or fill in UI fields while the
        // object is still being built.
        Ref<T> zone;
        Build([&](Object& root) {
            MakeZone(root);
            zone = root.AddComponent<T>();
            zone->actionStartDuration = 0.5f;
            zone->onZoneReady.Connect(zone, [this] { ++readies; });
            zone->onZoneExit.Connect(zone, [this] { ++exits; });
            finish(*zone);
        });
        return zone;
    }

    static Ref<Image> AddBar(Object& parent) {
        return AddShape(AddWorldCanvas(parent, "Sign", {100, 100})->GetObject(), "Bar", Region::Fill(), kBlack);
    }

    // Walking for 0.1 s without leaving the spot interrupts standing still, but not the visit.
    void Step() {
        Fidget(true);
        RunFor(0.1s);
        Fidget(false);
    }

    int readies = 0;
    int exits = 0;
};

TEST_F(ZoneTest, OnlyAllowedCharactersMakeItReady) {
    using enum AllowedCharacterBitmaskEnum;
    const auto zone = AddZone<Zone>();
    // The rows that expect 0 come first because `readies` is not reset between them.
    for (const auto& [allowed, type, expected] : {std::tuple{All, CharacterType::Customer, 0},
                                                  {Player, CharacterType::AI, 0},
                                                  {AI, CharacterType::Player, 0},
                                                  {All, CharacterType::AI, 1}}) {
        zone->allowCharacters = allowed;
        AddCarrier([&] { brain->GetCharacter()->characterType = type; });
        RunFor(1s);
        EXPECT_EQ(readies, expected);
    }
}

TEST_F(ZoneTest, AStepRestartsTheWaitAndItIsReadyOnceAVisit) {
    AddZone<Zone>();
    AddCarrier();
    // Standing for 0.4 s, stepping, then standing 0.4 s more makes 0.8 s in total, but only 0.4 s
    // since the step, which is short of 0.5 s. The next 0.2 s completes the wait.
    RunFor(0.4s);
    Step();
    RunFor(0.4s);
    EXPECT_EQ(readies, 0);
    RunFor(0.2s);
    // A second step in the same visit must not make the zone ready again. That takes leaving and
    // coming back.
    Step();
    RunFor(1s);
    EXPECT_EQ(readies, 1);

    PutCarrierAt({5, 0, 0});
    RunFor(0.1s);
    PutCarrierAt(kZero);
    RunFor(0.6s);
    EXPECT_EQ(readies, 2);
    EXPECT_EQ(exits, 1);
}

TEST_F(ZoneTest, AWaitZoneKeepsItsProgressOverAStepAndDrainsBeforeItsExit) {
    const auto zone = AddZone<WaitZone>([](WaitZone& made) {
        made.zoneUI = {.fillBarImage = AddBar(made.GetObject()), .animationType = ZoneUI::AnimationType::UpMoveY};
    });
    const auto bar = zone->zoneUI.fillBarImage;
    AddCarrier();
    RunFor(0.3s);
    Step();
    // The step does not reset this kind of zone: 0.3 s of the 0.5 s wait leaves the bar at 0.6.
    EXPECT_NEAR(bar->fillAmount, 0.6f, 0.1f);
    RunFor(0.3s);

    PutCarrierAt({5, 0, 0});
    RunFor(0.1s);
    // Leaving starts a drain, so just after it the zone still has its ready state. The exit event
    // comes once the bar has emptied.
    EXPECT_EQ(zone->zoneAction.zoneState, ZoneState::ReadyForAction);
    RunFor(0.5s);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(bar->GetObject().IsActive());

    // Enters, leaves and returns 0.1 s apart, so the last entry falls within the drain. The bar
    // must not be hidden by the drain that was under way, and the visit adds a single ready.
    for (const float x : {0.f, 5.f, 0.f}) {
        PutCarrierAt({x, 0, 0});
        RunFor(0.1s);
    }
    RunFor(1s);
    EXPECT_TRUE(bar->GetObject().IsActive()) << "after coming back during the drain";
    EXPECT_EQ(readies, 2);
}

TEST_F(ZoneTest, ASnapZonePutsTheCharacterOnItsMarkerUnlessItMovesOff) {
    AddZone<SnapZone>([](SnapZone& made) {
        // The marker hangs at height 3 to show that the character takes its x and z but keeps its
        // own height of 0. The turn of 90 degrees makes it face right.
        made.directionObject = made.GetObject().AddChild("Marker", {.at = {0.8f, 3, 0}, .turn = {0, 90, 0}});
    });
    AddCarrier();
    ASSERT_TRUE(RunUntil([&] { return readies == 1; }, 1s));
    // Stepping right after the zone is ready holds off the snap, so 0.3 s later the character is
    // still short of x 0.5. Standing still for longer brings it to 0.8 without a second ready
    // event.
    Step();
    RunFor(0.3s);
    EXPECT_LT(brain->GetTransform().Position().x, 0.5f);

    RunFor(0.5s);
    EXPECT_TRUE(Near(brain->GetTransform().Position(), {0.8f, 0, 0}));
    EXPECT_TRUE(Near(brain->GetTransform().Forward(), kRight));
    EXPECT_EQ(readies, 1);
}

TEST_F(ZoneTest, AHiddenZoneComesBackAtFullSize) {
    const auto zone = AddZone<Zone>([](Zone& made) { made.GetTransform().SetLocalScale(2); });
    // With 0.5 s the hiding of 0.25 s completes and the object is inactive. With 0.1 s it is shown
    // again halfway, and must return to scale 2, not to the partly shrunk scale of that moment.
    for (const Duration hiddenFor : {0.5s, 0.1s}) {
        zone->HideZone(0.25f);
        RunFor(hiddenFor);
        EXPECT_EQ(zone->GetObject().IsActive(), hiddenFor < 0.25s);
        zone->ShowZone(0.25f);
        RunFor(0.5s);
        EXPECT_TRUE(zone->GetObject().IsActive());
        EXPECT_EQ(zone->GetTransform().LocalScale(), Vec3{2});
    }
}

TEST_F(ZoneTest, AnUpgradeZoneShowsThePriceOfTheNextLevel) {
    const auto zone = AddZone<DropZone>([](DropZone& made) {
        made.isLevelUpgrade = true;
        made.zoneUI.fillBarImage = AddBar(made.GetObject());
        made.zoneUI.costText = AddText(made.GetObject(), "Cost");
        made.zoneUI.upgradeText = AddText(made.GetObject(), "Level");
    });
    const auto record = std::make_shared<BuildingPersistData>(mill);
    const auto refresh = [&] {
        zone->SetBuildingData(record);
        zone->StartRoutine(zone->UpdateFields(true, 0, false));
    };
    auto& levels = record->GetUpgradeBy(BuildingUpgradeType::ProduceDuration)->list;
    // With 4 paid, the text shows the 6 that remain and the bar shows 0.4, the paid share of 10.
    levels[0].cost.paidAmount = 4;
    levels[1].cost = {.costType = CostType::Rewarded, .rewardAmount = 3, .paidRewardAmount = 1};
    refresh();
    EXPECT_EQ(zone->zoneUI.costText->Text(), "6");
    EXPECT_FLOAT_EQ(zone->zoneUI.fillBarImage->fillAmount, 0.4f);

    // Upgrading moves on to the second entry, whose rewarded cost is shown as paid over needed,
    // 1/3, instead of as a remainder.
    record->UpgradeLevel(BuildingUpgradeType::ProduceDuration);
    refresh();
    EXPECT_EQ(zone->zoneUI.costText->Text(), "1/3");
    EXPECT_EQ(zone->zoneUI.upgradeText->Text(), "UPGRADE LEVEL2");
}

TEST_F(ZoneTest, AProgressBarFillsEvenlyAndIsEmptyOnceHidden) {
    const auto ui = Object::Create("Progress").AddComponent<ProgressUI>();
    ui->fillBarImage = AddBar(ui->GetObject());
    ui->content = ui->fillBarImage->GetObject();
    ui->ChangeProgressBar(0, 0);
    // Filling to 1 over 1 s puts the bar at 0.5 after 0.5 s. The next 0.6 s lets it finish before
    // it is hidden.
    ui->ChangeProgressBar(1, 1);
    RunFor(0.5s);
    EXPECT_NEAR(ui->fillBarImage->fillAmount, 0.5f, 0.03f);
    RunFor(0.6s);
    ui->ShowHideUI(false);
    RunFor(0.3s);
    EXPECT_FALSE(ui->content->IsActive());
    EXPECT_EQ(ui->fillBarImage->fillAmount, 0);
}

} // namespace
} // namespace Testing

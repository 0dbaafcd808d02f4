#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/ui/debug_console.h"
#include "framework/managers/persist_manager.h"
#include "framework/settings/game_settings.h"
#include "game_shell/money/game_money.h"
#include "game_shell/money/idle_wallet.h"
#include "game_shell/ui/level_progress_bar.h"
#include "game_shell/ui/tablet_scaler.h"
#include "tests/game_support/game_test.h"
#include "tests/support/ui_checks.h"

namespace Game {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

// The game type and the recorded money are set here for the tests of the runner's panels.
class PanelsTest : public GameTest {
protected:
    PanelsTest() : GameTest(GameType::Runner, {.ui = {.recordMoney = true}}) {
        // Without this asset the debug buttons stay hidden, and the tests that tap "Debug" would
        // have nothing to tap.
        assets.Write("DebugSettings.json", R"({"showDebugButtons": true})");
    }

    void TapAndSettle(std::string_view path) {
        Tap(host, path);
        // Gives the panel time to move into place before the next tap or check.
        RunFor(0.6s);
    }
};

TEST_F(PanelsTest, ASwitchIsSavedAndSilencesItsOwnTap) {
    TapAndSettle("SettingsButton");
    EXPECT_FALSE(Menu().gamePanel->settingsButton->GetObject().IsActive());
    // The tap on the button must not count as the touch that starts the level.
    EXPECT_EQ(Levels().CurrentLevel()->state, Level::State::Loaded);
    EXPECT_EQ(host.audio.played.size(), 1U);

    // Drops the sound and vibration of the opening tap, so that the checks below see the two
    // switches alone.
    host.ForgetRecords();
    Tap(host, "Sound/Switch");
    Tap(host, "Vibration/Switch");
    EXPECT_THAT(host.audio.PlayedNames(), ElementsAre());
    // The single vibration belongs to the sound switch. The vibration switch turns vibration off
    // before its own tap would be felt.
    EXPECT_THAT(host.haptics.presets, ElementsAre(HapticPreset::MediumImpact));
    Tap(host, "Close");
    EXPECT_FALSE(Menu().settingsPanel->IsDisplayed());
    EXPECT_TRUE(Menu().gamePanel->settingsButton->GetObject().IsActive());

    // The app is killed rather than closed, so the switches must have been saved by then. Music
    // was not touched and stays on.
    RebootAfterKill();
    TapAndSettle("SettingsButton");
    EXPECT_FALSE(Menu().settingsPanel->soundButton->IsActive());
    EXPECT_TRUE(Menu().settingsPanel->musicButton->IsActive());
    EXPECT_FALSE(Menu().settingsPanel->hapticButton->IsActive());
}

TEST_F(PanelsTest, TheSettingsButtonIsBackAfterALevelEndedUnderTheSettings) {
    TapAndSettle("SettingsButton");
    // The level ends while the settings are still open, so the button has to return without a tap
    // on "Close".
    Levels().FailCurrentLevel();
    Levels().RestartCurrentLevel();
    WaitForLevel();
    EXPECT_TRUE(Menu().gamePanel->settingsButton->GetObject().IsActive());
}

TEST_F(PanelsTest, TheDebugPanelPausesTheGameUntilItIsLeftOrTheLevelEnds) {
    TapAndSettle("Debug");
    EXPECT_EQ(Time::Scale(), 0);
    // The dropdown counts from zero, so 2 selects Level3.
    Menu().editorPanel->levelsDropdown->SetValue(2);
    Tap(host, "LOAD");
    WaitForLevel();
    EXPECT_EQ(Levels().CurrentLevelSceneName(), "Level3");

    TapAndSettle("Debug");
    // The level ends with the panel still open, and time has to run again without anyone leaving
    // the panel.
    Levels().FailCurrentLevel();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PanelsTest, TheDebugPanelTunesTheSettingsAndGivesMoney) {
    TapAndSettle("Debug");
    EditorPanel& panel = *Menu().editorPanel;
    panel.thirdPersonForwardSpeedInputField->OnInputFieldChanged("7");
    panel.thirdPersonMaxDegreeDeltaInputField->OnInputFieldChanged("90");
    // Fractions are cut off, not rounded: 20.9 becomes a font size of 20, and 12.9 becomes 12
    // units of money.
    panel.debuggerFontInputField->OnInputFieldChanged("20.9");
    panel.moneyInputField->OnInputFieldChanged("12.9");
    Tap(host, "ADD MONEY");
    panel.ToggleDebugButton();

    EXPECT_EQ(GameSettings::Current().thirdPersonForwardSpeed, 7);
    EXPECT_EQ(GameSettings::Current().thirdPersonMaxDegreeDelta, 90);
    EXPECT_EQ(GetApp().Get<DebugConsole>().FontSize(), 20);
    EXPECT_TRUE(GetApp().Get<DebugConsole>().IsPopupEnabled());
    EXPECT_EQ(FindElement("Counters/Money").GetComponentInChildren<Label>()->Text(), "12");
}

TEST_F(PanelsTest, ClearingTheDataLeavesAGameThatStillStarts) {
    PersistManager::Instance()->EarnMoney(5);
    // A file outside the game's own data shows that the clearing empties the whole store.
    data.Write("Elsewhere/File", "x");
    TapAndSettle("Debug");
    Menu().editorPanel->ClearSaveDataClick();
    WaitForLevel();
    EXPECT_FALSE(data.Has("Elsewhere"));

    // A second start shows that the 5 earned before were not written back from memory after the
    // clearing.
    Reboot();
    EXPECT_EQ(PersistManager::Instance()->Money(), 0);
}

TEST_F(PanelsTest, OnlyATabletRearrangesTheHud) {
    for (const bool isTablet : {false, true}) {
        // The size is set before the element is built, so the scaler meets the right screen from
        // its start. 1536 by 2048 is a 3:4 screen and 540 by 960 a 9:16 one.
        host.screen.size = isTablet ? Vec2{1536, 2048} : Vec2{540, 960};
        Object& element = Build([](Object& root) {
            const auto scaler = root.AddComponent<TabletScaler>();
            scaler->tabletPos = {3, 4, 5};
            scaler->tabletScale = Vec3{0.8f};
            scaler->changeLayoutPadding = true;
            scaler->layoutPadding = 9;
            scaler->layoutGroup = root.AddComponent<LayoutGroup>();
        });
        // The element lies in the plane of the canvas, so x and y of the tablet position are
        // compared and its z of 5 is left aside.
        EXPECT_EQ(RectOf(element).AnchoredPosition(), isTablet ? Vec2(3, 4) : Vec2(0, 0));
        EXPECT_EQ(element.GetTransform().LocalScale().x, isTablet ? 0.8f : 1);
        EXPECT_EQ(element.GetComponent<LayoutGroup>()->Padding().top, isTablet ? 9 : 0);
    }
}

TEST_F(PanelsTest, TheLevelProgressBarStaysClearOfItsNumbers) {
    Object& root = Object::Create("Progress");
    const auto bar = root.AddComponent<LevelProgressBar>();
    bar->slider = root.Add<Slider>("Slider");
    bar->currentLevelIndexText = root.Add<Label>("Current");
    bar->nextLevelIndexText = root.Add<Label>("Next");
    bar->UpdateLevelIndex(4);
    EXPECT_EQ(bar->nextLevelIndexText->Text(), "5");
    // The bar is held between 0.06 and 0.94: 0 is shown as 0.06, 1 as 0.94, and 0.5 passes
    // unchanged.
    for (const auto& [progress, shown] : {std::pair(0.0f, 0.06f), {0.5f, 0.5f}, {1.0f, 0.94f}}) {
        bar->UpdateProgressBar(progress);
        EXPECT_EQ(bar->slider->Value(), shown);
    }
}

// Plays the salon for the HUD and counts the stars and dollars it is granted. Its own transform
// serves as the player's camera, so a test that moves the object moves that camera.
struct Salon final : Component, ISalonView {
    Ref<Transform> PlayerCameraTransform() const override { return GetTransform(); }
    bool IsMainTutorialCompleted() const override { return isTutorialCompleted; }
    void GrantStar() override { ++stars; }
    void GrantPlayerLevel() override {}
    void GrantDollars(int amount) override { dollars += amount; }

    bool isTutorialCompleted = false;
    int stars = 0;
    int dollars = 0;
};

// A wallet held in memory. It does not check the balance, so a withdrawal larger than the money
// makes it negative.
struct Wallet final : Component, IIdleWallet {
    int Balance() const override { return money; }
    void Withdraw(int amount) override { money -= amount; }
    void Deposit(int amount) override { money += amount; }

    int money = 0;
};

// Remembers that it was initialized, which tells a popup that was opened properly from one that
// was merely created.
struct PopUp final : Component, ICharacterUpgradePopUp {
    void Initialize() override { isInitialized = true; }
    bool isInitialized = false;
};

class IdleHudTest : public GameTest {
protected:
    IdleHudTest() : GameTest(GameType::Idle, {.ui = {.playerLevelHud = true}}) {}

    static GamePanel& Hud() { return *Menu().gamePanel; }
    static Ref<Salon> AddSalon() { return Object::Create("PlayerCamera").AddComponent<Salon>(); }
};

TEST_F(IdleHudTest, TheDebugButtonsAreHiddenUnlessTheAssetsAskForThem) {
    EXPECT_TRUE(Hud().settingsButton->GetObject().IsActive());
    // This fixture writes no debug settings, unlike the one for the runner.
    EXPECT_FALSE(Hud().editorButton->IsActive());
}

TEST_F(IdleHudTest, IdleMoneyIsTheWalletsAndWithoutOneIsZero) {
    PersistManager::Instance()->EarnMoney(99);
    // No wallet exists yet, so earning 10 and spending 3 has no effect, and the failed level is
    // reported with a score of 0.
    GameMoney::Earn(10);
    GameMoney::Spend(3);
    Levels().FailCurrentLevel();
    EXPECT_EQ(host.analytics.progressionEvents.back(), (ProgressionEvent{ProgressionStatus::Fail, "Level1", 0}));

    Object::Create("Inventory").AddComponent<Wallet>();
    Menu().editorPanel->EarnMoney(10);
    GameMoney::Spend(3);
    Levels().SuccessCurrentLevel();
    // The wallet got 10 and gave 3, which leaves the score of 7.
    EXPECT_EQ(host.analytics.progressionEvents.back().score, 7);

    const auto salon = AddSalon();
    Menu().editorPanel->EarnMoney(50);
    // Once a salon is there, the panel's money goes to it. The 99 in the persistent store are
    // untouched by all of this.
    EXPECT_EQ(salon->dollars, 50);
    EXPECT_EQ(PersistManager::Instance()->Money(), 99);
}

TEST_F(IdleHudTest, TheStarBarAndIconShowThePlayersProgress) {
    Hud().UpdateFillBar(3, 3);
    RunFrames(2);
    // The range comes first and the progress second, so this reads "1/3". A full bar was shown
    // before it, so the bar also has to go back.
    Hud().UpdateFillBar(3, 1);
    Hud().SetPlayerLevelText(0);
    const auto salon = AddSalon();
    Hud().AddStart();
    RunFor(0.15s);
    // The icon swells to about 1.25 on the way and must be back at exactly 1 when the animation is
    // over.
    EXPECT_NEAR(Hud().starPoint->LocalScale().x, 1.25f, 0.05f);
    RunFor(1s);

    EXPECT_EQ(salon->stars, 1);
    EXPECT_EQ(Hud().starPoint->LocalScale().x, 1);
    EXPECT_EQ(Hud().starRangeText->Text(), "1/3");
    // A third is shown with two decimals, as 0.33.
    EXPECT_EQ(Hud().starFillImage->fillAmount, 0.33f);
    // The player's level counts from zero, its label from one.
    EXPECT_EQ(Hud().playerLevelText->Text(), "1");
}

TEST_F(IdleHudTest, StarsFlyToWhereTheIconIsWhateverTheCameraAndWindowDo) {
    Transform& playerCamera = AddSalon()->GetTransform();
    Hud().InitializeGamePanel();

    host.screen.size = {1280, 720};
    // Both cameras get the same pose, so a point given relative to the player's camera can be
    // checked through the main one.
    for (Transform* each : {&playerCamera, &Camera::Main()->GetTransform()}) {
        each->SetPositionAndRotation({3, 9, -4}, Euler(50, 20, 0));
    }
    RunFrames(2);
    // The item point is local to the player's camera. Taken to the world and then to the screen,
    // it must land on the star icon at a depth of 10.
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(playerCamera.TransformPoint(Hud().GetItemPoint()));
    EXPECT_TRUE(Near(onScreen, {Vec2{Hud().starPoint->Position()}, 10}, 0.1f));
}

TEST_F(IdleHudTest, UpgradesOpenOnceTheTutorialIsDoneAndOneAreaPopupAtATime) {
    UpgradePanel& upgrades = *Menu().upgradePanel;
    const Template<PopUp> popUp("PopUp", [](Object& root) { return root.AddComponent<PopUp>(); });
    upgrades.areaUpgradePopUp = popUp;
    upgrades.characterUpgradePopUp = popUp;

    const auto first = upgrades.GetAreaUpgradePopUp<PopUp>();
    // While the first popup stands, a second request yields nothing. After it is destroyed the
    // next request must yield one again, or the line after that would use an empty reference.
    EXPECT_FALSE(upgrades.GetAreaUpgradePopUp());
    first->GetObject().DestroyNow();
    upgrades.GetAreaUpgradePopUp()->GetObject().DestroyNow();

    const auto salon = AddSalon();
    for (const bool isCompleted : {false, true}) {
        salon->isTutorialCompleted = isCompleted;
        // The panel is initialized again for each value, since that is when the button's
        // visibility is checked here.
        Hud().InitializeGamePanel();
        EXPECT_EQ(Hud().upgradeButton->IsActive(), isCompleted);
    }
    RunFor(1s);
    Tap(host, "UpgradeButton");
    EXPECT_TRUE(upgrades.popUpHolder->GetComponentInChildren<PopUp>()->isInitialized);
}

} // namespace
} // namespace Game

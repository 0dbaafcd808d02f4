/*
 * Plays the common game screens through simulated touches and keys, then checks texts, game state
 * and whether the layout fits. The fixture starts a runner game with debug buttons and offers
 * helpers to let the screen settle, read a label or tap a row of the debug list. Time moves on
 * through calls such as `RunFor`, `RunFrames` and `WaitForLevel`, so each test must run the game
 * far enough for a change to show before it looks.
 */
#include "apps/common/shell/channels.h"
#include "apps/common/theme/theme.h"
#include "apps/common/ui/splash_view.h"
#include "engine/storage/save_store.h"
#include "engine/ui/debug_console.h"
#include "framework/events/event_listener.h"
#include "framework/managers/input_manager.h"
#include "framework/managers/persist_manager.h"
#include "framework/settings/game_settings.h"
#include "host/gl/offscreen_renderer.h"
#include "tests/game_support/game_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/ui_checks.h"

namespace Testing {
namespace {

using namespace Game;

class GameUiTest : public GameTest {
protected:
    explicit GameUiTest(const GameUiOptions& ui = {.levelTitle = true, .recordMoney = true})
        : GameTest(GameType::Runner, {.title = "A Game of Ours", .ui = ui}) {
        // The setting is written in the constructor so that it is in place before a test body taps
        // "Debug".
        assets.Write("DebugSettings.json", R"({"showDebugButtons": true})");
    }

    ::testing::AssertionResult SettlesWithoutFaults() {
        // The layout is measured after a second, so that panels still on the move are not judged
        // halfway.
        RunFor(1s);
        return FitsEveryScreen(host, *Menu().mainCanvas);
    }

    static std::string TextAt(std::string_view path) { return FindElement(path).GetComponent<Label>()->Text(); }

    void TapInDebugList(std::string_view path) {
        // A row outside the visible part of the list cannot be touched, so the list is scrolled to
        // it first.
        FindElement("ScrollArea").GetComponent<ScrollView>()->Reveal(RectOf(FindElement(path)));
        Tap(host, path);
    }
};

class PlayerLevelHudTest : public GameUiTest {
protected:
    PlayerLevelHudTest() : GameUiTest({.playerLevelHud = true, .recordMoney = true}) {}
};

TEST_F(GameUiTest, EveryPanelFitsEveryScreen) {
    EXPECT_TRUE(SettlesWithoutFaults());
    for (const char* button : {"SettingsButton", "Debug"}) {
        Tap(host, button);
        EXPECT_TRUE(SettlesWithoutFaults()) << button;
        Tap(host, "Close");
    }
    Levels().FailCurrentLevel();
    EXPECT_TRUE(SettlesWithoutFaults());
    Levels().SuccessCurrentLevel();
    EXPECT_TRUE(SettlesWithoutFaults());
}

TEST_F(PlayerLevelHudTest, TheFullestHudFitsEveryScreen) {
    Menu().gamePanel->TutorialCompletedEvent();
    Menu().gamePanel->SetPlayerLevelText(98);
    Menu().gamePanel->UpdateFillBar(1000, 888);
    // Long numbers made of wide digits push the money text toward its greatest width.
    PersistManager::Instance()->EarnMoney(888'800'000);
    EXPECT_TRUE(SettlesWithoutFaults());
}

TEST_F(GameUiTest, TheHudFollowsTheMoneyAndTheLevelAlsoWhenTheyChangeWhileItIsHidden) {
    PersistManager::Instance()->EarnMoney(40);
    EXPECT_EQ(TextAt("Money/Text"), "40");
    EXPECT_EQ(TextAt("LevelTitle/Text"), "LEVEL 1");

    Levels().SuccessCurrentLevel();
    // Earned between the end of one level and the start of the next, while the HUD is hidden; 40 +
    // 2 must read "42" when it comes back.
    PersistManager::Instance()->EarnMoney(2);
    Tap(host, "Next");
    WaitForLevel();
    EXPECT_EQ(TextAt("Money/Text"), "42");
    EXPECT_EQ(TextAt("LevelTitle/Text"), "LEVEL 2");
}

TEST_F(GameUiTest, ANoticeShowsWhileSavesFailAndGoesOnceASaveGetsThrough) {
    InputManager::Instance()->OnFirstTouch();
    const auto full = Testing::FullDisk::Install();
    *full = true;
    SaveStore::Current().Save("coins", 3, "Saves/Coins");
    // `TakeLogged` accounts for the one expected error line from the failed save.
    EXPECT_EQ(TakeLogged("Could not save 'Saves/Coins'"), 1);
    RunFor(2s);
    EXPECT_EQ(TextAt("SaveNotice/Text"), "NO ROOM TO SAVE");
    EXPECT_TRUE(FitsEveryScreen(host, *Menu().mainCanvas));

    *full = false;
    RunFor(1.1s);
    // `FindElement` throws for an element that is not there, so the exception shows that the
    // notice is gone.
    EXPECT_THROW(FindElement("SaveNotice"), std::exception);
    RestartAfterKill();
    // The fallback is 0, so a 3 after the restart must have come from storage: the failed save was
    // tried again without another call to `Save`.
    EXPECT_EQ(SaveStore::Current().Load("coins", 0, "Saves/Coins"), 3);
}

TEST_F(GameUiTest, NothingDoneInTheSettingsStartsTheLevelButAKeyAfterwardDoes) {
    Tap(host, "SettingsButton");
    RunFor(1s);
    TouchToStart();
    host.input.Tap({20, 20});
    host.input.Press(Key::Up);
    RunFrames(2);
    // The key is released before the panel closes; still held, it could start the level afterwards
    // and blur what is being tested.
    host.input.Release(Key::Up);
    Tap(host, "Close");
    EXPECT_EQ(Levels().CurrentLevel()->state, Level::State::Loaded);

    host.input.Press(Key::W);
    RunFrames();
    EXPECT_EQ(Levels().CurrentLevel()->state, Level::State::Started);
    EXPECT_TRUE(InputManager::Instance()->IsJoystickMoving());
}

TEST_F(GameUiTest, EachRowOfTheDebugPanelDoesItsJobByTouch) {
    std::string heard;
    Object& ear = Object::Create("Ear");
    Listen(ear, Channels::TutorialStart()).Connect(ear, [&] { heard += "start "; });
    Listen(ear, Channels::TutorialDone()).Connect(ear, [&] { heard += "done"; });
    Tap(host, "Debug");
    // The order matters: the sliders come before the buttons that use them, and "Forward
    // speed/Value" comes last because the typing below goes to the field tapped last.
    for (const char* path : {"Money/Slider", "ADD MONEY", "+1000", "START INTRO", "FINISH INTRO", "Turn rate/Slider",
                             "Log font size/Slider", "TOGGLE LOG", "Forward speed/Value"}) {
        TapInDebugList(path);
    }
    // Typing adds to the text already in the field, which brings the speed to the 5.5 expected
    // below.
    host.input.Type(".5");
    RunFrames();
    TapInDebugList("Levels");
    Tap(host, "Level3");
    TapInDebugList("LOAD");
    WaitForLevel();

    // The total from the money slider, "ADD MONEY" and "+1000" together.
    EXPECT_EQ(PersistManager::Instance()->Money(), 6000);
    EXPECT_EQ(heard, "start done");
    EXPECT_EQ(GameSettings::Current().thirdPersonMaxDegreeDelta, 765);
    EXPECT_EQ(GameSettings::Current().thirdPersonForwardSpeed, 5.5f);
    EXPECT_EQ(GetApp().Get<DebugConsole>().FontSize(), 25);
    EXPECT_TRUE(GetApp().Get<DebugConsole>().IsPopupEnabled());
    EXPECT_EQ(Levels().CurrentLevelSceneName(), "Level3");
    EXPECT_FALSE(Menu().editorPanel->IsDisplayed());
}

TEST_F(GameUiTest, TheLogoFinishesOnceAndFitsEveryScreen) {
    SplashView view;
    Object& root = Build([&](Object& scene) { view = BuildSplashView(scene); });
    int finishes = 0;
    view.logo->onIntroFinish.Connect(root, [&] { ++finishes; });
    RunFor(0.5s);
    EXPECT_EQ(finishes, 0);
    RunFor(2s);
    // A count, not a flag, so that a second finish would be noticed too.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(view.logo->GetObject().GetComponentsInChildren<Label>().size(), 5U);
    EXPECT_TRUE(FitsEveryScreen(host, root));
}

TEST_F(GameUiTest, TheWipeIsShutWhenTheSplashGoesAndOpenOnceTheLevelStands) {
    Host::OffscreenRenderer renderer;
    // The share of the picture, from 0 to 1, in exactly the curtain's purple; blended or shaded
    // pixels do not count.
    const auto curtainPixels = [&] {
        renderer.Draw(GetApp());
        const Bitmap picture = renderer.ReadPixels();
        return static_cast<float>(std::ranges::count(picture.pixels, Color32(Theme::kPurple.face))) /
               static_cast<float>(picture.pixels.size());
    };
    Restart();
    // Stops as soon as the splash scene is gone, the moment when the curtain has to hide the
    // change. If that never comes, the pixel checks would mean nothing, hence the `ASSERT`.
    ASSERT_TRUE(RunUntil([] { return !Scenes::Current().Find("Splash"); }));
    EXPECT_GT(curtainPixels(), 0.97f);
    WaitForLevel();
    EXPECT_LT(curtainPixels(), 0.02f);
}

} // namespace
} // namespace Testing

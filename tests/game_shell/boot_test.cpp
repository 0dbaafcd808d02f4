/*
 * Boots the whole game on the headless host and checks its way from the splash into the levels,
 * with the saves, analytics events and SDK signals that go with it. The fixture has a level loaded
 * when a test begins; tests about the splash restart the app to see it again. Time moves on just
 * when a test runs frames, so each wait stands before the check that depends on it.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "framework/managers/persist_manager.h"
#include "game_shell/scenes/scene_loader.h"
#include "game_shell/ui/splash.h"
#include "services_sdk/callbacks/tandril_callbacks.h"
#include "tests/game_support/game_test.h"
#include "tests/support/ui_checks.h"

namespace Game {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace Sdk = TandrilSDK;

using BootTest = GameTest;

TEST_F(BootTest, FromTheSplashThroughFailRetrySuccessAndNext) {
    EXPECT_THAT(LoadedScenes(), ElementsAre("Initialize", "GameUI", "Level1"));
    EXPECT_EQ(SceneLoader::ActiveScene()->Name(), "Level1");
    EXPECT_EQ(Levels().CurrentLevel()->state, Level::State::Loaded);
    EXPECT_TRUE(Menu().tutorialPanel->IsDisplayed());

    TouchToStart();
    EXPECT_EQ(Levels().CurrentLevel()->state, Level::State::Started);
    EXPECT_FALSE(Menu().tutorialPanel->IsDisplayed());

    // Failing and retrying stays on the same level, which is why a second Start of Level1 with no
    // Complete before it is expected in the events below.
    Levels().StartCurrentLevelBeforeFail();
    RunFor(1s);
    EXPECT_FALSE(Menu().gamePanel->IsDisplayed());
    Tap(host, "TryAgain");
    WaitForLevel();
    EXPECT_FALSE(Menu().levelFailedPanel->IsDisplayed());

    TouchToStart();
    EXPECT_EQ(Levels().CurrentLevel()->state, Level::State::Started);
    // The 40 earned here comes back as the last number of the Complete event and of the Start of
    // Level2, while the events before it carry 0.
    PersistManager::Instance()->EarnMoney(40);
    Levels().StartCurrentLevelBeforeSuccess();
    RunFor(1s);
    Tap(host, "Next");
    Tap(host, "Next");
    WaitForLevel();
    EXPECT_THAT(LoadedScenes(), ElementsAre("Initialize", "GameUI", "Level2"));
    EXPECT_TRUE(Menu().gamePanel->IsDisplayed());

    using enum ProgressionStatus;
    EXPECT_EQ(host.analytics.progressionEvents, (std::vector<ProgressionEvent>{{Start, "Level1", 0},
                                                                               {Fail, "Level1", 0},
                                                                               {Start, "Level1", 0},
                                                                               {Complete, "Level1", 40},
                                                                               {Start, "Level2", 40}}));
    // The two level numbers count differently: current_level starts from 0 and displaying_level
    // from 1, so the first level is 0 and 1.
    const AnalyticsFields context{{"current_level", 0}, {"displaying_level", 1}, {"scene_name", "Level1"}};
    EXPECT_THAT(host.analytics.designEvents, ElementsAre(DesignEvent{"restart_button_clicked", 1, context}));
}

TEST_F(BootTest, AKillDuringTheNextLevelsLoadResumesThereWithThePlayerRecord) {
    PersistManager::Instance()->EarnMoney(25);
    // No frames run between this call and the kill, so the move to Level2 and the money must
    // already be saved by then, not when the load ends.
    Levels().LoadNextLevel();
    RebootAfterKill();

    EXPECT_EQ(Levels().CurrentLevelSceneName(), "Level2");
    EXPECT_EQ(Levels().DisplayLevelIndex(), 2);
    EXPECT_EQ(PersistManager::Instance()->Money(), 25);
    // A plain save would hold the key currentLevelIndex, which contains this text. Its absence
    // shows that the file is not written as readable JSON.
    EXPECT_THAT(data.Read("Vesk/Runner_LevelData"), Not(HasSubstr("LevelIndex")));
}

TEST_F(BootTest, PlainSavesOfAnOldBuildAreTakenOver) {
    // The app is stopped before its folder is emptied, so that nothing it writes on the way out
    // lands on top of the files planted below.
    host.Quit();
    Files(data.Path()).DeleteEverything();
    data.Write("Vesk/PersistData", R"({"PersistData": {"money": 7}})");
    // The index counts from 0, so 2 means Level3.
    data.Write("Vesk/Runner_LevelData", R"({"Runner_LevelData": {"currentLevelIndex": 2}})");
    Reboot();
    EXPECT_EQ(Levels().CurrentLevelSceneName(), "Level3");
    EXPECT_EQ(PersistManager::Instance()->Money(), 7);
}

TEST_F(BootTest, TheSplashFollowsTheSdkUntilItIsGone) {
    Restart();
    const auto splash = FindComponent<Splash>();
    ASSERT_TRUE(RunUntil([&] { return splash->IsEnabled(); }));
    RunFrames();
    // The step's own progress is held at 1, so the bar can match the expected values just by
    // following the total.
    const auto report = [](float total) {
        Sdk::TandrilCallbacks::InvokeEvent(Sdk::CallbackType::OnLoadingProgress,
                                           Sdk::LoadingProgress{.progress = 1, .totalProgress = total});
    };
    // The second value is lower than the first: the bar has to go back as well as forward.
    for (const float total : {0.75f, 0.25f}) {
        report(total);
        EXPECT_EQ(splash->loadingBar->fillImage->fillAmount, total);
    }

    ASSERT_TRUE(RunUntil([] { return Levels().IsLoading(); }));
    // The splash outlives the start of the level's load for a moment with a full bar. It must
    // still be there after 0.45 seconds and be gone by 0.55.
    RunFor(0.45s);
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->loadingBar->fillImage->fillAmount, 1);
    RunFor(0.1s);
    EXPECT_FALSE(splash);

    // A report that arrives after the splash is destroyed must not reach it.
    EXPECT_NO_THROW(report(1));
    WaitForLevel();
    Levels().StartLevel();
    EXPECT_FALSE(Levels().IsLoading());
}

TEST_F(BootTest, WithoutAReadySdkTheGameStaysOnTheSplash) {
    Restart();
    // The splash has to be listening before it can be cut off. Disconnected any earlier, it could
    // still connect afterwards and carry on.
    ASSERT_TRUE(RunUntil([] { return Sdk::TandrilCallbacks::OnSDKInitialized().HasListeners(); }));
    Sdk::TandrilCallbacks::OnSDKInitialized().Disconnect(FindComponent<Splash>(), &Splash::OnTandrilInitialized);
    RunFor(10s);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Splash", "Initialize"));
}

TEST_F(BootTest, LevelSettingsThatNameNoLevelSceneStopTheApp) {
    // The cases are a missing list of scenes, a level that is not in that list, and a scene that
    // exists but is no level. The message must name the key or scene at fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sortedLevels": ["Level1"]})", "allLevelSceneNames"},
        {R"({"allLevelSceneNames": ["Level1"], "randomLevels": ["Level9"]})", "Level9"},
        {R"({"allLevelSceneNames": ["Level1"], "sortedLevels": ["Splash"]})",
         R"(sortedLevels: expected names of the app's level scenes, which "Splash" is not)"}};
    for (const auto& [settings, complaint] : cases) {
        assets.Write("LevelSettings.json", settings);
        EXPECT_THAT([&] { Restart(); }, ::testing::ThrowsMessage<AssetError>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace Game

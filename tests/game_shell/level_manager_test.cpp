/*
 * Drives the level manager through a running test game and checks which scene it picks, how a
 * level's ending is announced and whether restarts in the middle of a load leave a sound state.
 * Loading is spread over frames, so a test asks for a level and then waits before it looks at the
 * result. Endings are gathered by listeners in one list, which lets a test compare their order as
 * well as their number.
 */
#include <gmock/gmock.h>

#include "apps/common/shell/channels.h"
#include "engine/ui/events/canvas_raycaster.h"
#include "framework/events/event_listener.h"
#include "framework/managers/analytics_manager.h"
#include "game_shell/scenes/scene_loader.h"
#include "tests/game_support/game_test.h"
#include "tests/support/ui_checks.h"

namespace Game {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using Names = std::vector<std::string>;

class LevelManagerTest : public GameTest {
protected:
    /// The scene that stands after loading that index.
    std::string Load(int index) {
        Levels().LoadLevel(index);
        // The current level may be missing until the load has ended, so the wait has to come
        // before the scene's name is read.
        WaitForLevel();
        return Levels().CurrentLevel()->GetObject().GetScene().Name();
    }

    /// Notes in `story` how the level ends.
    void WatchEndings() {
        const LevelEvents events = Channels::OfLevel();
        Object& watcher = Object::Create("Watcher");
        const auto watch = [&](Ref<VoidEvent> channel, const char* name) {
            // The handler runs long after this call has returned, so it holds its own copy of the
            // name pointer, which points to a string literal.
            Listen(watcher, channel).Connect(watcher, [this, name] { story.emplace_back(name); });
        };
        watch(events.onLevelBeforeSuccess, "before success");
        watch(events.onLevelSuccess, "success");
        watch(events.onLevelFail, "fail");
        watch(events.onLevelFinished, "finished");
    }

    Names story;
};

TEST_F(LevelManagerTest, PastTheListALevelIsReplayedUntilWonAndThenAnotherIsDrawn) {
    LevelSettings::Current().randomLevels = {"Level1", "Level3"};
    Levels().FailCurrentLevel();
    // Index 3 lies past Level1 to Level3 (indices 0 to 2), so the scene comes from the random
    // levels.
    EXPECT_EQ(Load(3), "Level1");
    EXPECT_TRUE(Levels().IsLevelRandomly());

    // With two candidates, a draw that avoids the level just won must alternate between them.
    for (const char* other : {"Level3", "Level1", "Level3", "Level1"}) {
        Levels().SuccessCurrentLevel();
        EXPECT_EQ(Load(4), other);
    }
    // An index inside the list ends the random mode: index 1 is Level2 again.
    EXPECT_EQ(Load(1), "Level2");
    EXPECT_FALSE(Levels().IsLevelRandomly());
}

TEST_F(LevelManagerTest, TheDrawFallsBackOnAllLevels) {
    // Level1 has just been won in each case. It is passed over while another level is left, as in
    // the second row, where the random list holds nothing else. In the third row it is the sole
    // candidate and comes back. The last row shows that a negative index leads to a draw too.
    const struct {
        Names random;
        Names all;
        int index;
        std::string expected;
    } cases[] = {{{}, {"Level1", "Level2"}, 9, "Level2"},
                 {{"Level1"}, {"Level3", "Level2"}, 9, "Level3"},
                 {{}, {"Level1"}, 9, "Level1"},
                 {{}, {"Level2"}, -1, "Level2"}};
    for (const auto& each : cases) {
        Load(0);
        LevelSettings::Current().randomLevels = each.random;
        LevelSettings::Current().allLevelSceneNames = each.all;
        Levels().SuccessCurrentLevel();
        EXPECT_EQ(Load(each.index), each.expected);
    }

    LevelSettings::Current().allLevelSceneNames.clear();
    // Both lists are empty here, as the last case left no random levels. The failed request must
    // not leave the manager loading.
    EXPECT_THROW(Levels().LoadLevel(-1), std::out_of_range);
    EXPECT_FALSE(Levels().IsLoading());
}

TEST_F(LevelManagerTest, ARestartAtAnyMomentOfALoadLeavesExactlyOneLevel) {
    const auto wipe = SceneLoader::Instance()->GetSceneTransition();
    for (const float speed : {10.0f, 1000.0f}) {
        wipe->animationSpeed = speed;
        wipe->OnAnimationSpeedChange();
        // The number of frames before the first restart moves the interruption through the load,
        // and the second restart follows at once or one frame later.
        for (int frames = 0; frames < 14; ++frames) {
            Levels().LoadLevel(frames % 3);
            RunFrames(frames);
            Levels().RestartCurrentLevel();
            RunFrames(frames % 2);
            Levels().RestartCurrentLevel();
            WaitForLevel();
            RunFrames(5);

            // Scene names count from one: 14 % 3 style indices 0, 1 and 2 stand for Level1, Level2
            // and Level3.
            const std::string scene = fmt::format("Level{}", Levels().CurrentLevelIndex() + 1);
            ASSERT_THAT(LoadedScenes(), ElementsAre("Initialize", "GameUI", scene)) << frames << " at " << speed;
            ASSERT_EQ(Levels().CurrentLevel()->state, Level::State::Loaded);
        }
    }
}

TEST_F(LevelManagerTest, ASecondRestartDoesNotOpenTheWipeAgain) {
    Levels().RestartCurrentLevel();
    RunFor(0.5s);
    Levels().RestartCurrentLevel();
    RunFrames(2);
    // The screen's centre must still be covered by the wipe two frames after the second restart.
    EXPECT_EQ(UiElementAt(host.screen.size / 2.0f), &FindElement("Wipe/Iris"));
}

TEST_F(LevelManagerTest, AnEndingIsAnnouncedOnceAndATouchDoesNotUndoIt) {
    WatchEndings();
    Levels().StartCurrentLevelBeforeSuccess();
    Levels().SuccessCurrentLevel();
    // A first touch normally starts a level, so it is sent after the ending to show that the state
    // stays.
    Levels().CurrentLevel()->OnFirstTouch();
    EXPECT_THAT(story, ElementsAre("before success", "success", "finished"));
    EXPECT_EQ(Levels().CurrentLevel()->state, Level::State::Succeed);
}

TEST_F(LevelManagerTest, ALevelWithoutBeforeStatesIgnoresThemAndCanEndAfterADelay) {
    WatchEndings();
    const auto level = Levels().CurrentLevel();
    // With both flags off, the two calls below must add nothing to the story.
    level->hasLevelBeforeSuccess = level->hasLevelBeforeFail = false;
    Levels().StartCurrentLevelBeforeSuccess();
    Levels().StartCurrentLevelBeforeFail();
    // The delay is one second: the level is still open at 0.9 and has failed by 1.1.
    Levels().StartRoutine(Levels().FinishLevelAfter(1, Level::State::Failed));
    RunFor(0.9s);
    EXPECT_FALSE(level->IsFinished());
    RunFor(0.2s);
    EXPECT_THAT(story, ElementsAre("fail"));
}

TEST_F(LevelManagerTest, AnalyticsCarriesTheIndexOfAChosenLevel) {
    Load(2);
    AnalyticsManager::Instance()->SendEvent("probe", {});
    // The current level counts from zero, so 2 goes with Level3, while the displayed number is
    // still 1 after the jump.
    const AnalyticsFields context{{"current_level", 2}, {"displaying_level", 1}, {"scene_name", "Level3"}};
    EXPECT_EQ(host.analytics.designEvents.back().fields, context);
}

TEST_F(LevelManagerTest, EachGameTypeHasItsOwnProgress) {
    Load(2);
    LevelSettings settings = LevelSettings::Current();
    settings.gameType = GameType::Idle;
    // The changed game type reaches the app through its assets, so a reboot is needed to read it.
    assets.Write("LevelSettings.json", ToJsonText(settings));
    Reboot();
    EXPECT_EQ(Levels().CurrentLevelIndex(), 0);
    EXPECT_TRUE(data.Has("Vesk/Idle_LevelData"));
}

} // namespace
} // namespace Game

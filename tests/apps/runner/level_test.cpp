/*
 * Plays the runner game, mainly on small courses written over Lagoon.json, and checks gems,
 * steering, falls, pay and upgrades. A course is read at boot, so a change takes a Write and then
 * a Reboot, as in StartCourse. The runner then moves on by itself, and tests wait for a position
 * or a level state. Courses and rewards that break a rule must make the boot throw.
 */
#include <gmock/gmock.h>

#include "apps/runner/bindings/gem_purse.h"
#include "apps/runner/course/course.h"
#include "apps/runner/runner_app.h"
#include "engine/physics/joint.h"
#include "engine/storage/assets.h"
#include "framework/managers/persist_manager.h"
#include "game_shell/components/fader.h"
#include "game_shell/high_score/high_score_platform.h"
#include "game_shell/runner/player.h"
#include "tests/game_support/game_test.h"
#include "tests/support/ui_checks.h"

namespace Game {
namespace {

using namespace Testing;

class RunnerLevelTest : public GameTest {
protected:
    RunnerLevelTest() : GameTest(DefineRunner()) {}

    static Transform& Runner() { return Levels().CurrentLevel()->player->GetTransform(); }

    /// Starts a straight course of 40 metres with these members, in place of the first level.
    void StartCourse(std::string_view members) {
        // Doubled braces come out of fmt::format as single ones, and members land after the track,
        // so they have to be one or more JSON members with no comma before or after them.
        assets.Write("Lagoon.json", fmt::format(R"({{"track": [[0, 0], [0, 40]], {}}})", members));
        Reboot();
        TouchToStart();
    }

    void RunTo(float at) {
        ASSERT_TRUE(RunUntil([at] { return Runner().Position().z > at; }));
    }
};

TEST(GemPurseTest, AGateDoesWhatItsSignSays) {
    using enum OperationType;
    // From 12 gems, 12 - 30 stops at 0 and 12 / 3 gives 4. The first tuple is spelled out because
    // it sets the element type, with a float factor, for the braced ones after it.
    for (const auto& [operation, factor, behind] :
         {std::tuple{Add, 3.0f, 15}, {Subtract, 3, 9}, {Subtract, 30, 0}, {Multiply, 3, 36}, {Divide, 3, 4}}) {
        EXPECT_EQ(GemPurse::GemsBehind({.operation = operation, .factor = factor}, 12), behind);
    }
}

TEST_F(RunnerLevelTest, GemsGatesAndBumpsDecideTheBlockThatPays) {
    // Both doors multiply by 5, so the result does not depend on which one the runner takes.
    StartCourse(R"("gems": [{"at": 8, "count": 4}], "obstacles": [{"at": 25}],
                   "gates": [{"at": 20, "doors": [{"operation": "Multiply", "factor": 5},
                                                  {"operation": "Multiply", "factor": 5}]}])");
    RunTo(22);
    // The runner has 3 gems before the row of 4, which makes 7, and the gate turns them into 35.
    // The bump at 25 then costs 5, which leaves the 30 that choose the block.
    EXPECT_EQ(GemPurse::Gems(), (3 + 4) * 5);
    RunTo(27);
    EXPECT_EQ(GemPurse::Gems(), 30);

    ASSERT_TRUE(RunUntil([] { return Levels().CurrentLevel()->state == Level::State::Succeed; }));
    const auto block = FindComponent<HighScorePlatform>()->FindScoreBlock(30);
    EXPECT_TRUE(Near(Runner().Position(), block->GetTransform().Position()));
    EXPECT_EQ(Levels().Money(), 30);
}

TEST_F(RunnerLevelTest, TheRunnerPushesSwingDoorsOpenAndARainbowMakesWayForTheCamera) {
    StartCourse(R"("swingDoors": [12], "arches": [20])");
    RunTo(15);
    for (const auto& hinge : FindComponents<HingeJoint>()) {
        EXPECT_GT(std::abs(hinge->Angle()), 20);
    }
    RunTo(24);
    EXPECT_LT(FindComponent<Fader>()->GetComponent<Renderer>()->BaseColor().a, 0.2f);
}

TEST_F(RunnerLevelTest, SwipesAndKeysSteerAndAHoleFailsTheLevel) {
    StartCourse(R"("holes": [{"at": 30, "lane": 1}])");
    const Vec2 middle = host.screen.size / 2.0f;
    Drag(host, middle, middle - Vec2{host.screen.size.x / 8, 0});
    host.input.Lift();
    RunFor(0.5s);
    EXPECT_NEAR(Runner().Position().x, -1, 0.05f);

    // The key stays down, so the runner moves right across the road until lane 1 and its hole are
    // underfoot.
    host.input.Press(Key::Right);
    ASSERT_TRUE(RunUntil([] { return Levels().CurrentLevel()->state == Level::State::Failed; }));
    EXPECT_TRUE(Near(Runner().Position(), {LaneCenter(1), kSeaLevel - 1, 31}, 0.5f));

    Tap(host, "TryAgain");
    WaitForLevel();
    EXPECT_EQ(Runner().Position().y, 0);
}

TEST_F(RunnerLevelTest, TheEdgeOfAHoleCarriesTheRunnerButTheSeamOfTwoDoesNot) {
    StartCourse(R"("holes": [{"at": 14, "lane": 1}, {"at": 24, "lane": 0}, {"at": 24, "lane": 1}])");
    // Half a tile to the right is the line between lanes 0 and 1. At 14 only lane 1 is open, and
    // the tile of lane 0 holds the runner; at 24 both sides are open.
    Levels().CurrentLevel()->player->relativeFollower->SetLocalPosition(kRight * (kTileSize / 2));
    ASSERT_TRUE(RunUntil([] { return Levels().CurrentLevel()->IsFinished(); }));
    EXPECT_NEAR(Runner().Position().z, 24, 1);
}

TEST_F(RunnerLevelTest, AnUpgradeCountsAtOnceAndAfterARestart) {
    PersistManager::Instance()->EarnMoney(60);
    Tap(host, "OpenShop");
    RunFor(1s);
    EXPECT_TRUE(FitsEveryScreen(host, FindElement("Shop/Dialog")));
    Tap(host, "CoinsPerPoint/Buy");
    Tap(host, "StartingGems/Buy");
    EXPECT_EQ(Levels().Money(), 10);
    EXPECT_EQ(GemPurse::Gems(), 5);
    EXPECT_EQ(Levels().CurrentLevel()->state, Level::State::Loaded);

    Reboot();
    EXPECT_EQ(GemPurse::Gems(), 5);
}

TEST_F(RunnerLevelTest, ACourseThatCannotBePlayedIsRefused) {
    // 36 itself is in range, so it is the later gems of that row that run off the road. In the
    // last course lane -1 is open from 8 to 14, lane 0 from 10 to 14 and lane 1 from 12, so no
    // lane is left at 12.
    const std::pair<std::string, std::string> slips[] = {
        {R"("gems": [{"at": 36, "count": 5}])", "gems: expected places between 5 and 40"},
        {R"("obstacles": [{"at": 9, "lane": 2}])", "obstacles[0].lane: expected -1, 0 or 1"},
        {R"("gates": [{"at": 9, "doors": [{"operation": "Divide"}]}])", "factors of at least 1"},
        {R"("holes": [{"at": 9}])", "holes[0].at: expected the edge of a tile"},
        {R"("holes": [{"at": 8, "lane": -1, "length": 6}, {"at": 10, "length": 4}, {"at": 12, "lane": 1}])",
         "a lane to run in at 12"},
    };
    for (const auto& [members, complaint] : slips) {
        EXPECT_THAT([&] { StartCourse(members); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(complaint)));
    }
}

TEST_F(RunnerLevelTest, ACourseOrAScorePlatformTooLargeToBuildIsRefused) {
    assets.Write("Lagoon.json", R"({"track": [[0, 0], [0, 10000000]]})");
    EXPECT_THAT([this] { Reboot(); }, testing::ThrowsMessage<AssetError>(
                                          testing::HasSubstr("Lagoon.json: track: expected a road of at most")));

    // Each row is within the bound of rows and on the road, but together they hold thousands of gems.
    std::string rows = R"({"at": 6, "count": 1100})";
    // Adds three rows to the first: 4 times 1100 is 4400 gems, over the 3333 allowed, while three
    // rows with 3300 would stay within it.
    for (int row = 1; row < 4; ++row) {
        rows += fmt::format(R"(, {{"at": 6, "lane": {}, "count": 1100}})", row % 2 == 0 ? -1 : 1);
    }
    assets.Write("Lagoon.json", fmt::format(R"({{"track": [[0, 0], [0, 1990]], "gems": [{}]}})", rows));
    EXPECT_THAT([this] { Reboot(); }, testing::ThrowsMessage<AssetError>(
                                          testing::HasSubstr("Lagoon.json: gems: expected at most 3333 gems in all")));

    // A good course goes back first, so that the refusal has to come from the rewards.
    assets.Write("Lagoon.json", R"({"track": [[0, 0], [0, 40]]})");
    std::string rewards = Assets::Current().ReadFile("Rewards.json");
    rewards.replace(rewards.find(R"("maxScore": 200)"), 15, R"("maxScore": 100000000)");
    assets.Write("Rewards.json", rewards);
    EXPECT_THAT([this] { Reboot(); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(
                                          "Rewards.json: maxScore: expected at most 100 times minScore")));
}

} // namespace
} // namespace Game

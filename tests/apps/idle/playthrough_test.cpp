#include <gtest/gtest.h>

#include "engine/json/records.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/driver.h"

namespace Playtest {
namespace {

using Engine::Json;

class FarmPlaythroughTest : public testing::Test {
protected:
    Json LetBotPlay(double seconds) {
        const Options run{.app = "idle",
                          .player = PlayerKind::Bot,
                          .seconds = seconds,
                          .fps = 30,
                          .launch = {.dataDir = _saves.Path()},
                          .quiet = true};
        Json report = Play(PlayableApps().at(run.app), run);
        EXPECT_EQ(report["error_lines"].AsInteger(), 0);
        EXPECT_EQ(report["exceptions"].AsInteger(), 0);
        return report;
    }

private:
    Testing::TemporaryFolder _saves;
};

TEST_F(FarmPlaythroughTest, TheBotFinishesANewFarm) {
    EXPECT_TRUE(Engine::FromJson<bool>(LetBotPlay(900)["finished"]));
}

TEST_F(FarmPlaythroughTest, NoRestartLosesABuildingOrKeepsTheBotFromFinishing) {
    std::int64_t bought = 0;
    for (const double seconds : {3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 12.0, 40.0, 120.0}) {
        const std::int64_t before = std::exchange(bought, LetBotPlay(seconds)["buildings_bought"].AsInteger().value());
        EXPECT_GE(bought, before) << "in the run of " << seconds << " s";
    }
    EXPECT_TRUE(Engine::FromJson<bool>(LetBotPlay(900)["finished"]));
}

} // namespace
} // namespace Playtest

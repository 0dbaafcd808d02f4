/*
 * Has the bot play the farm through the playtest driver, with all runs of a test sharing one save
 * folder, so that a later run picks up where the last one stopped. The reports show whether the
 * farm gets finished and whether purchases outlive early stops and a folder that cannot be
 * written.
 */
#include <gtest/gtest.h>

#include "engine/json/records.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unprivileged.h"
#include "tools/playtest/driver.h"

namespace Playtest {
namespace {

using Engine::Json;

class FarmPlaythroughTest : public testing::Test {
protected:
    Json LetBotPlay(double seconds) {
        Json report = Play(PlayableApps().at("idle"), RunOf(seconds));
        EXPECT_EQ(report["error_lines"].AsInteger(), 0);
        EXPECT_EQ(report["exceptions"].AsInteger(), 0);
        return report;
    }

    Options RunOf(double seconds) const {
        return {.app = "idle",
                .player = PlayerKind::Bot,
                .seconds = seconds,
                .fps = 30,
                .launch = {.dataDir = saves.Path()},
                .quiet = true};
    }

    Testing::TemporaryFolder saves;
};

TEST_F(FarmPlaythroughTest, TheBotFinishesANewFarm) {
    EXPECT_TRUE(Engine::FromJson<bool>(LetBotPlay(900)["finished"]));
}

TEST_F(FarmPlaythroughTest, NoRestartLosesABuildingOrKeepsTheBotFromFinishing) {
    std::int64_t bought = 0;
    for (const double seconds : {3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 12.0, 40.0, 120.0}) {
        // std::exchange stores this run's count in bought and hands back the last one, so a run
        // that reports 2 after one with 3 fails the test. The first run is compared with 0.
        const std::int64_t before = std::exchange(bought, LetBotPlay(seconds)["buildings_bought"].AsInteger().value());
        EXPECT_GE(bought, before) << "in the run of " << seconds << " s";
    }
    EXPECT_TRUE(Engine::FromJson<bool>(LetBotPlay(900)["finished"]));
}

TEST_F(FarmPlaythroughTest, AFarmOnAFolderThatTakesNoWritesPlaysOnFromItsSaves) {
    const std::int64_t bought = LetBotPlay(60)["buildings_bought"].AsInteger().value();
    ASSERT_GT(bought, 0);
    // EXPECT_EXIT runs its block in a child process, so giving up privileges there does not touch
    // this one, which can make the folder writable again afterwards.
    Testing::MakeReadOnlyForNobody(saves.Path());
    // A new farm has bought nothing this early.
    EXPECT_EXIT(
        {
            Testing::BecomeNobody();
            const Json report = Play(PlayableApps().at("idle"), RunOf(5));
            std::exit(report["exceptions"].AsInteger() == 0 && report["buildings_bought"].AsInteger() >= bought ? 0
                                                                                                                : 1);
        },
        testing::ExitedWithCode(0), "takes no writes");
    Testing::MakeWritable(saves.Path());
}

} // namespace
} // namespace Playtest

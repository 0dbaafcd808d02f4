/*
 * Plays the runner twice from one save folder: a long run in which the bot fails once and then
 * wins both levels, and a short one without a player that must find the level number and the money
 * again.
 */
#include <gmock/gmock.h>

#include "engine/json/records.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/driver.h"

namespace Playtest {
namespace {

using Engine::FromJson;
using Engine::Json;

TEST(RunnerPlaythroughTest, TheBotFailsRetriesAndWinsBothLevelsAndARestartKeepsTheLevelNumber) {
    const Testing::TemporaryFolder saves;
    const auto play = [&](PlayerKind player, double seconds) {
        return Play(PlayableApps().at("runner"), {.app = "runner",
                                                  .player = player,
                                                  .seconds = seconds,
                                                  .fps = 30,
                                                  .launch = {.dataDir = saves.Path()},
                                                  .quiet = true});
    };

    const Json played = play(PlayerKind::Bot, 600);
    EXPECT_TRUE(FromJson<bool>(played["finished"]));
    EXPECT_THAT(FromJson<std::vector<std::string>>(played["results"]),
                testing::ElementsAre("Lagoon failed", "Lagoon won", "Twilight won"));
    EXPECT_EQ(played["error_lines"].AsInteger(), 0);
    EXPECT_EQ(played["exceptions"].AsInteger(), 0);

    // Nobody plays in this run, so its numbers come from the save: two levels won put the player
    // on the third, with the money unchanged.
    const Json resumed = play(PlayerKind::None, 5);
    EXPECT_EQ(resumed["level"].AsInteger(), 3);
    EXPECT_EQ(resumed["money"].AsInteger(), played["money"].AsInteger());
}

} // namespace
} // namespace Playtest

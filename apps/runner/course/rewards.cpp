/*
 * Checks the numbers that tune a run's prizes, and works out what an upgrade is worth at the level
 * the player has bought.
 */
#include "apps/runner/course/rewards.h"

#include "engine/storage/assets.h"
#include "framework/managers/persist_manager.h"

namespace Game {
namespace {

/// Each is an object of its own, and the runner passes them all at the end of a run.
constexpr int kMostScoreBlocks = 100;

} // namespace

float UpgradeOffer::Value() const {
    const auto& records = PersistManager::Instance()->Incrementals();
    const auto record = records.find(key);
    // No record counts the same as level 1, and both give first alone. With first 10 and perLevel
    // 5, level 3 gives 10 + 5 * 2 = 20.
    return first + perLevel * static_cast<float>(record == records.end() ? 0 : record->second.level - 1);
}

void UpgradeOffer::Validate(const JsonReader& json) const {
    json.Require(first > 0, "first", "a number above 0");
    json.Require(perLevel > 0, "perLevel", "a number above 0");
    json.Require(initPrice > 0, "initPrice", "a price above 0");
    json.Require(multiplier > 0, "multiplier", "a number above 0");
    json.Require(maxLevel >= 0, "maxLevel", "a level, or 0 for no maximum");
}

const Rewards& Rewards::Current() {
    return Assets::Current().Load<Rewards>("Rewards");
}

void Rewards::Validate(const JsonReader& json) const {
    json.Require(gemsLostPerBump >= 0, "gemsLostPerBump", "0 or more");
    // This comes before the two checks that divide by minScore. With minScore 10, a maxScore of
    // 1000 makes 100 blocks and passes, while 1010 makes 101 and is refused.
    json.Require(minScore > 0, "minScore", "a score above 0");
    json.Require(maxScore >= minScore && maxScore % minScore == 0, "maxScore", "a multiple of minScore");
    json.Require(maxScore / minScore <= kMostScoreBlocks, "maxScore",
                 fmt::format("at most {} times minScore, one block of the score platform for each", kMostScoreBlocks));
}

} // namespace Game

/*
 * Registers the farm as "idle" at program start, with factories for its bot and its observer.
 */
#include "apps/idle/idle_app.h"
#include "tools/playtest/bots/farm_bot.h"
#include "tools/playtest/bots/farm_observer.h"
#include "tools/playtest/playable_app.h"

namespace Playtest::Farm {

namespace {

const Registration kFarm("idle", {DefineFarm, std::make_unique<FarmBot>, std::make_unique<FarmObserver>});

} // namespace

} // namespace Playtest::Farm

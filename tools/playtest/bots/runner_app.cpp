/*
 * Ties the name "runner" to the game's define function and to factories for the bot and observer
 * that play and watch it.
 */
#include "apps/runner/runner_app.h"

#include "tools/playtest/bots/runner_bot.h"
#include "tools/playtest/bots/runner_observer.h"
#include "tools/playtest/playable_app.h"

namespace Playtest {
namespace {

const Registration kRunner("runner",
                           {Game::DefineRunner, std::make_unique<RunnerBot>, std::make_unique<RunnerObserver>});

} // namespace
} // namespace Playtest

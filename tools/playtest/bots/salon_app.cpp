/*
 * Ties the name "salon" to the game's define function and to factories for its bot and observer.
 */
#include "apps/salon/salon_app.h"

#include "tools/playtest/bots/salon_bot.h"
#include "tools/playtest/bots/salon_observer.h"
#include "tools/playtest/playable_app.h"

namespace Playtest {
namespace {

const Registration kSalon("salon", {Game::Orchidia::DefineSalon, std::make_unique<Salon::SalonBot>,
                                    std::make_unique<Salon::SalonObserver>});

} // namespace
} // namespace Playtest

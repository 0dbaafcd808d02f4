#pragma once

#include <functional>
#include <optional>

#include "tools/playtest/bots/salon_survey.h"

namespace Playtest::Salon {

/// A place to walk to and stand at, for as long as there is a reason.
struct Errand {
    Vec3 goal;
    std::function<bool()> isWanted;
};

/// What earns the most for the least walking: bills, stars, the reception, a care or oil. Empty when all is done.
std::optional<Errand> BestChore(const Survey& salon);

} // namespace Playtest::Salon

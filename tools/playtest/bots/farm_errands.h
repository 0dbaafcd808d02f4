#pragma once

#include <functional>
#include <optional>
#include <string>

#include "apps/idle/prelude.h"
#include "engine/scene/object.h"
#include "tools/playtest/bots/farm_survey.h"

namespace Playtest::Farm {

/// A place to stand for as long as it is of use.
struct Errand {
    Vec3 goal;
    std::function<bool()> isWanted;
    /// What to tap in the popup that opens there.
    std::string button = {};
    /// Seconds to stand there at most.
    float patience = 2.5f;
};

/// The most useful thing to do now: to buy, to claim, or else to haul. It depends only on what the farm shows, so it
/// suits any saved game.
std::optional<Errand> NextErrand(const Survey& farm);

} // namespace Playtest::Farm

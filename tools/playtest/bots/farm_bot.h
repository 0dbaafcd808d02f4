/*
 * Holds what the farm bot remembers between frames: its view of the farm, the current errand and
 * how long that has taken.
 */
#pragma once

#include <optional>

#include "apps/idle/prelude.h"
#include "tools/playtest/bot.h"
#include "tools/playtest/bots/farm_errands.h"
#include "tools/playtest/bots/farm_survey.h"
#include "tools/playtest/hands.h"

namespace Playtest::Farm {

/// Plays the farm one errand at a time.
class FarmBot final : public Bot {
public:
    void Act(Hands& hands) override;

private:
    void Begin(std::optional<Errand> errand);
    void RunErrand(Hands& hands);

    Survey _farm;
    std::optional<Errand> _errand;
    // Both clocks restart with each errand.
    float _errandSeconds = 0;
    float _standingSeconds = 0;
};

} // namespace Playtest::Farm

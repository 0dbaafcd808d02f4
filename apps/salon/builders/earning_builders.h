#pragma once

#include "engine/json/json_reader.h"
#include "salon/earnings/money_stack.h"
#include "salon/earnings/pool_manager.h"
#include "salon/earnings/star_desk.h"

namespace Game::Orchidia {

/// The pools of stars, bills and payment bills.
Ref<PoolManager> AddPools(Object& parent);

/// A pile of bills that is worth `dollars`.
Ref<MoneyStack> AddMoneyPile(Object& parent, Vec3 at, int dollars);

struct StarDeskLimits {
    /// Stars beyond this many are counted but not shown.
    int shownStars = 30;
    /// With more than this many, an arrow calls the player over.
    int starsBeforeArrow = 5;

    static void Describe(auto& type) {
        type.Field("shownStars", &StarDeskLimits::shownStars);
        type.Field("starsBeforeArrow", &StarDeskLimits::starsBeforeArrow);
    }
    void Validate(const JsonReader& json) const {
        json.Require(shownStars > 0, "shownStars", "at least 1");
        json.Require(starsBeforeArrow >= 0, "starsBeforeArrow", "0 or more");
    }
};

/// The desk, 2 wide and 1.4 deep. The player collects its stars by walking up to it from any side.
Ref<StarDesk> AddStarDesk(Object& parent, Vec3 at, const StarDeskLimits& limits = {});

} // namespace Game::Orchidia

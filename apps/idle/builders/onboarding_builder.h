#pragma once

#include "apps/idle/play/market_stall.h"
#include "apps/idle/prelude.h"
#include "arcade_idle/buildings/producer.h"
#include "arcade_idle/buildings/tile_machine.h"
#include "arcade_idle/onboarding/onboarding.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// Adds the cameras and arrows of the onboarding, and its seven steps from the money pile to the first bottle of oil.
/// The caller fills in what the steps' end shows, hides and puts up for sale.
Ref<Onboarding> AddOnboarding(Object& level, Ref<Transform> money, Ref<Producer> bed, Ref<TileMachine> press,
                              Ref<IdleStack> hands, Ref<MarketStall> stall);

} // namespace Game::Farm

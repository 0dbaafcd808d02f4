#pragma once

#include "apps/idle/play/farm_rewards.h"
#include "apps/idle/prelude.h"
#include "arcade_idle/offers/reward_offer_manager.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// The money bag and the hoverboard, which come and go, and the cashier, who stays.
Ref<RewardOfferManager> AddOffers(Object& level, Object& canvas, Ref<FarmRewards> rewards);

} // namespace Game::Farm

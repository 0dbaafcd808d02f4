#pragma once

#include "apps/idle/play/market_stall.h"
#include "apps/idle/prelude.h"
#include "arcade_idle/storages/currency_storage.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// The stall with its till, and the roads on which visitors come to it or pass it by.
Ref<MarketStall> AddMarket(Object& level);

/// The pile that a new player starts with.
Ref<CurrencyStorage> AddStartingMoney(Object& parent, Vec3 at);

/// A chest of bills that is never refilled.
Object& AddChest(Object& level, Vec3 at);

void AddCompost(Object& level, Vec3 at);

} // namespace Game::Farm

#pragma once

#include "apps/common/ui/game_ui.h"
#include "apps/idle/prelude.h"
#include "engine/scene/template.h"

namespace Game::Farm {

/// Adds the inventory, which outlives the levels, and the money's bar with its floater.
void AddMoneyHud(const GameUi& ui);

/// A bill for the HUD, as it flies from a money pile to the bar.
Template<> FlyingBill();

} // namespace Game::Farm

#pragma once

#include "apps/common/ui/game_ui.h"

namespace Game {

/// Adds the popup with the upgrade buttons, and the HUD button that opens it while a level waits for its first touch.
void AddShop(const GameUi& ui);

} // namespace Game

#pragma once

#include "apps/common/ui/game_ui.h"
#include "framework/events/base_event.h"
#include "game_shell/ui/game_panel.h"

namespace Game {

struct Hud {
    Ref<GamePanel> panel;
    Ref<Object> counters;
};

/// Adds the HUD with the parts that `options` ask for, its buttons bound to its panel.
Hud AddHud(Object& canvas, const GameUiOptions& options);

/// Adds a counter that reads the player record's money when it is shown and whenever `onSetMoney` is raised.
void AddRecordMoney(Object& counters, Ref<VoidEvent> onSetMoney);

} // namespace Game

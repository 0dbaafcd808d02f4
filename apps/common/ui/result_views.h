#pragma once

#include "game_shell/ui/level_failed_panel.h"
#include "game_shell/ui/level_succeeded_panel.h"

namespace Game {

/// The screens at a level's end, their buttons bound to their panels.
Ref<LevelFailedPanel> AddLevelFailedPanel(Object& canvas);
Ref<LevelSucceededPanel> AddLevelSucceededPanel(Object& canvas);

} // namespace Game

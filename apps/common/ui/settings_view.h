#pragma once

#include "game_shell/ui/settings_panel.h"

namespace Game {

/// Adds the dialog with the switches for sound, music and haptics, bound to its panel.
Ref<SettingsPanel> AddSettingsPanel(Object& canvas);

} // namespace Game

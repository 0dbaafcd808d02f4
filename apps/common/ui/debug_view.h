#pragma once

#include "game_shell/ui/editor_panel.h"

namespace Game {

/// Adds the debug panel with its rows bound, on the shared channels.
Ref<EditorPanel> AddEditorPanel(Object& canvas);

} // namespace Game

#pragma once

#include "apps/common/ui/game_ui.h"
#include "game_shell/ui/tutorial_panel.h"

namespace Game {

/// Adds a hand that shows the gesture over and over, above a hint. It lets every touch through.
Ref<TutorialPanel> AddTutorialPanel(Object& canvas, std::string hint, HintGesture gesture);

} // namespace Game

#pragma once

#include "framework/ui/panel.h"
#include "game_shell/prelude.h"

namespace Game {

class ITutorialPanel {
public:
    virtual ~ITutorialPanel() = default;
};

/// Shows how to play, from a level's load until its first touch.
class TutorialPanel final : public Panel {
public:
    Ref<ITutorialPanel> listener;
};

} // namespace Game

/*
 * Hands the taps on replay and next to one listener, which decides what follows; the panel keeps
 * no state about the level.
 */
#pragma once

#include "framework/ui/panel.h"
#include "game_shell/prelude.h"

namespace Game {

class LevelSucceededPanel;

class ILevelSucceededPanel {
public:
    // Lets an implementer be destroyed through this interface.
    virtual ~ILevelSucceededPanel() = default;

    virtual void LevelSucceededPanelReplayButtonTapped(LevelSucceededPanel& levelSucceededPanel) = 0;
    virtual void LevelSucceededPanelNextButtonTapped(LevelSucceededPanel& levelSucceededPanel) = 0;
};

/// Shown when a level is won.
class LevelSucceededPanel final : public Panel {
public:
    // Must be set before either button can be tapped, as it is called unchecked.
    Ref<ILevelSucceededPanel> listener;

    void ReplayButtonTapped() { listener->LevelSucceededPanelReplayButtonTapped(*this); }
    void NextButtonTapped() { listener->LevelSucceededPanelNextButtonTapped(*this); }
};

} // namespace Game

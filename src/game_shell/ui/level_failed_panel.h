/*
 * Hands the tap on the button to the listener, which decides what trying again means; the panel
 * itself changes nothing.
 */
#pragma once

#include "framework/ui/panel.h"
#include "game_shell/prelude.h"

namespace Game {

class LevelFailedPanel;

class ILevelFailedPanel {
public:
    virtual ~ILevelFailedPanel() = default;
    virtual void LevelFailedPanelTryAgainButtonTapped(LevelFailedPanel& levelFailedPanel) = 0;
};

/// Shown when a level is lost.
class LevelFailedPanel final : public Panel {
public:
    // Must be set before the button can be tapped, as it is called unchecked.
    Ref<ILevelFailedPanel> listener;

    void TryAgainButtonTapped() { listener->LevelFailedPanelTryAgainButtonTapped(*this); }
};

} // namespace Game

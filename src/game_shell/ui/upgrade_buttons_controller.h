#pragma once

#include <vector>

#include "framework/ui/popup.h"
#include "game_shell/ui/upgrade_button.h"

namespace Game {

/// Owns the upgrade buttons of one popup.
class UpgradeButtonsController final : public Component {
public:
    std::vector<Ref<UpgradeButton>> buttons;
    Ref<Popup> popup;

    void Init() const;
    /// Enables exactly the buttons that the player can afford, and marks those at their last level "MAX".
    /// Does nothing while the popup is hidden, so connect it to the popup's `onWillShow`.
    void AllButtonsControl() const;

private:
    void OnStart() override { Init(); }
};

} // namespace Game

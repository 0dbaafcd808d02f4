#pragma once

#include "apps/common/ui/game_ui.h"
#include "apps/salon/ui/character_upgrade_view.h"
#include "engine/ui/label.h"

namespace Game::Orchidia {

/// Where the HUD shows the dollars, for the wallet of each salon that is loaded to find.
class DollarCounter final : public Component {
public:
    Ref<Label> text;
    Ref<Transform> icon;
};

/// Adds the dollar counter, the level-up animation and both upgrade popups to a game UI that has the player level HUD.
void AddSalonHud(const GameUi& ui, const StaffOffers& offers);

} // namespace Game::Orchidia

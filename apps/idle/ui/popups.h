#pragma once

#include <string>

#include "apps/idle/prelude.h"
#include "arcade_idle/buildings/building_upgrade_popup.h"
#include "arcade_idle/items/building_item.h"
#include "arcade_idle/offers/reward_popup_zone.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "framework/ui/popup.h"

namespace Game::Farm {

// These go on the level's own canvas. The popups let the joystick through, so that walking away closes them.

Ref<Popup> AddHirePopup(Object& canvas);
Ref<Popup> AddUpgradesPopup(Object& canvas);

/// Builds the view of `seller`, which sells the levels of a building of that kind.
void AddLevelPopup(Object& canvas, BuildingUpgradePopup& seller, const BuildingItem& item);

Ref<RewardPopupZone> AddOfferPopup(Object& canvas, std::string title, std::string detail, const Sprite& picture);

void AddTrashPanel(Object& canvas, Ref<IdleStack> stack);

} // namespace Game::Farm

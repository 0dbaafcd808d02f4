/*
 * Compares the player's level with the one the area needs and, when it suffices, has the zone
 * controller activate the zone for `Locked`. The check runs at start and on each reported
 * level-up, and `_opened` lets it succeed only once.
 */
#include "salon/zones/reach_level_zone.h"

#include "salon/areas/improvable_area.h"
#include "salon/areas/zone_controller.h"
#include "salon/economy/player_level_manager.h"

namespace Game::Orchidia {

void ReachLevelZone::OnStart() {
    reachLevelText->SetText(std::to_string(RequiredPlayerLevel() + 1));
    // While it waited, hidden, for its camera show, it heard of no level-up.
    OnPlayerLevelUp(PlayerLevelManager::Instance()->GetLevel());
}

int ReachLevelZone::RequiredPlayerLevel() const {
    return improvableArea->areaItem->requiredPlayerLevel;
}

void ReachLevelZone::OnPlayerLevelUp(int playerLevel) {
    if (!_opened && playerLevel >= RequiredPlayerLevel() && improvableArea->State == ImprovableAreaState::Locked) {
        _opened = true;
        improvableArea->zoneController->ActivateZone(ImprovableAreaState::Locked, true, false);
    }
}

} // namespace Game::Orchidia

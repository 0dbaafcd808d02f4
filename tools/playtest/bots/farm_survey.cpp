/*
 * Finds the farm's objects once per level and answers questions about progress from them and from
 * the inventory. Refresh has to have returned true before the building levels are asked for, since
 * they read the buildings' saved data.
 */
#include "tools/playtest/bots/farm_survey.h"

#include <algorithm>

#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/records/idle_level_upgrades_wrapper.h"
#include "engine/scene/scenes.h"
#include "framework/managers/persist_manager.h"

namespace Playtest::Farm {

namespace {

int LevelsOf(const IdleLevelUpgradesWrapper& tracks) {
    int levels = 0;
    for (const auto& [name, track] : tracks) {
        levels += track.level;
    }
    return levels;
}

} // namespace

bool Survey::Refresh() {
    // The lookups run only while there is no player, so the references found with it are kept
    // until it is gone.
    if (!player) {
        player = FindComponent<PlayerBrain>();
        if (player) {
            hands = player->Stacker();
            stall = FindComponent<MarketStall>();
            kettle = FindComponent<Crafter>();
            buildings = FindComponents<Building>();
        }
    }
    // A building may not have its saved data yet, and BuildingLevels reads that without a check.
    return player &&
           std::ranges::all_of(buildings, [](Ref<Building> building) { return building->persistData != nullptr; });
}

bool Survey::IsOnboardingDone() {
    return PersistManager::Instance()->IsOnboardingDone();
}

int Survey::Hired(Ref<CharacterItem> worker) {
    const auto record = IdleInventory::GetCharacterData(worker);
    // No record counts as none hired.
    return record ? record->buyCount : 0;
}

int Survey::BuildingsBought() const {
    return static_cast<int>(
        std::ranges::count_if(buildings, [](Ref<Building> building) { return building->isUnlocked; }));
}

int Survey::BuildingLevels() const {
    int levels = 0;
    for (const auto& building : buildings) {
        levels += LevelsOf(building->persistData->upgrades);
    }
    return levels;
}

int Survey::CharacterLevels() {
    int levels = 0;
    for (const auto& [id, record] : IdleInventory::Characters()) {
        levels += LevelsOf(record->upgrades);
    }
    return levels;
}

} // namespace Playtest::Farm

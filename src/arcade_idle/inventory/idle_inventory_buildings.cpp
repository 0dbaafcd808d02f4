/*
 * Holds the parts of the inventory that need the full `Building` type: the price check, the
 * registry of bought buildings and the building events. The registry belongs to the current `App`,
 * not to the inventory object.
 */
#include "arcade_idle/buildings/building.h"
#include "arcade_idle/inventory/idle_inventory.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

struct UnlockedRegistry {
    std::map<std::string, Ref<Building>> byKey;
};

} // namespace

bool IdleInventory::IsMoneyEnough(Ref<Building> building) {
    return TotalMoney() < building->GetRemainingAmount();
}

const std::map<std::string, Ref<Building>>& IdleInventory::UnlockedBuildings() {
    return App::Current().Get<UnlockedRegistry>().byKey;
}

void IdleInventory::UpdateUnlockedBuildings(Ref<Building> building) {
    // `operator[]` adds an empty reference for a new key, which the check below then fills.
    Ref<Building>& registered = App::Current().Get<UnlockedRegistry>().byKey[building->DataKey()];
    if (!registered) {
        registered = building;
    }
}

void IdleInventory::OnBuildingUnlock(Ref<Building> building) {
    IdleEvents::Invoke(Events()->onBuildingUnlock, building);
    // Registered after the event, so a listener may not find the building in `UnlockedBuildings`
    // yet.
    UpdateUnlockedBuildings(building);
}

void IdleInventory::OnBuildingLevelUpgrade(Ref<Building> building) {
    IdleEvents::Invoke(Events()->onBuildingLevelUpgrade, building);
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Shows the building's track, or a blank view when the record or the track is missing.
 */
#include "arcade_idle/shop/building_upgrade_view.h"

namespace VeskStudio::ArcadeIdleSystem {

void BuildingUpgradeView::LoadData() {
    UpgradeViewItem<BuildingItem, BuildingUpgradeType> view;
    const auto record = IdleInventory::GetBuildingData(item.idleItem);
    if (const IdleLevelUpgrade* track = record ? record->GetUpgradeBy(item.upgradeType) : nullptr) {
        view = ReadTrack(*track, record->unlocked);
        // RefreshUI skips empty text, so the label keeps what it shows.
        view.title.clear();
    }
    SetViewItem(view);
}

} // namespace VeskStudio::ArcadeIdleSystem

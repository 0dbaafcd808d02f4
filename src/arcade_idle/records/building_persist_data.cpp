/*
 * Copies a building's three production stats in full for a new record, replaces only the unusable
 * ones when an item is attached, and sets single ones as tracks rise.
 */
#include "arcade_idle/records/building_persist_data.h"

namespace VeskStudio::ArcadeIdleSystem {

BuildingPersistData::BuildingPersistData(bool isAvailable, bool isUnlocked, Ref<BuildingItem> item)
    : IdlePersistData(isAvailable, isUnlocked, item) {
    CopyValuesFrom(*item);
}

void BuildingPersistData::CopyValuesFrom(const BuildingItem& item) {
    inputCapacity = item.inputCapacity;
    outputCapacity = item.outputCapacity;
    produceDuration = item.produceDuration;
}

void BuildingPersistData::DidSetIdleItem() {
    // A saved 0 or less gives way to the configured value. A saved capacity of 8 stays, even if
    // the item now says 5.
    MendStat(inputCapacity, Item()->inputCapacity);
    MendStat(outputCapacity, Item()->outputCapacity);
    MendStat(produceDuration, Item()->produceDuration);
}

void BuildingPersistData::SetStat(BuildingUpgradeType type, float value) {
    switch (type) {
        case BuildingUpgradeType::ProduceDuration: produceDuration = value; break;
        // Upgrade values are floats, so a capacity loses its fraction: 7.9 becomes 7.
        case BuildingUpgradeType::InputCapacity: inputCapacity = TruncateToInt(value); break;
        case BuildingUpgradeType::OutputCapacity: outputCapacity = TruncateToInt(value); break;
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

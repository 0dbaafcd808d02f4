/*
 * Adds the stats of a building to the shared record, whose base class calls the private overrides
 * when an item is attached, remote levels arrive or a track rises.
 */
#pragma once

#include "arcade_idle/items/building_item.h"
#include "arcade_idle/records/idle_persist_data.h"

namespace VeskStudio::ArcadeIdleSystem {

/// What is saved of a building.
class BuildingPersistData final : public IdlePersistData<BuildingItem, BuildingUpgradeType> {
public:
    // Zero means not yet set, and lasts until `SetItem` puts the configured value in its place.
    int inputCapacity = 0;
    int outputCapacity = 0;
    float produceDuration = 0;

    /// For loading.
    BuildingPersistData() = default;
    // A new building is neither up for sale nor bought.
    explicit BuildingPersistData(Ref<BuildingItem> item) : BuildingPersistData(false, false, item) {}
    BuildingPersistData(bool isAvailable, bool isUnlocked, Ref<BuildingItem> item);

    void CopyValuesFrom(const BuildingItem& item) override;

    static void Describe(auto& type) {
        IdlePersistData::Describe(type);
        type.Field("inputCapacity", &BuildingPersistData::inputCapacity);
        type.Field("outputCapacity", &BuildingPersistData::outputCapacity);
        type.Field("produceDuration", &BuildingPersistData::produceDuration);
    }

private:
    void DidSetIdleItem() override;
    // Remote prices can be read from `RemoteLevels()`, but no saved field of a building follows
    // them.
    void DidSetRemoteLevels() override {}
    void SetStat(BuildingUpgradeType type, float value) override;
};

} // namespace VeskStudio::ArcadeIdleSystem

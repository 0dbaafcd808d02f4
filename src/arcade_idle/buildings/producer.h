#pragma once

#include "arcade_idle/buildings/building.h"

namespace VeskStudio::ArcadeIdleSystem {

class OutputStorage;

/// A building that makes a batch of items every produce duration, and pauses while its storage is full.
class Producer : public Building {
public:
    Ref<OutputStorage> outputStorage;
    Ref<Transform> resourcesSpawnPoint;
    /// Seconds that an item takes into the storage.
    float jumpDuration = 0.25f;

    /// Whether it has opened and has room.
    bool CanProduce() const;
    virtual const ProduceItem& GetProduceItem() const { return buildingItem->produceItem; }

    /// Works for one frame.
    virtual void Tick();
    /// Makes and stores the items of one cycle, as far as there is room.
    virtual Routine GenerateResource(float duration, int amount);
    /// A new item at the spawn point; empty when the storage is full.
    virtual Ref<ResourceItem> GenerateResource();
    /// Tells the storages what they hold, and how much.
    virtual void UpdateData();

    /// Whichever building it was.
    void OnBuildingLevelUpgrade(const std::any& building) override;

    void OnStart() override;
    void OnUpdate() override;

protected:
    /// Items in the air count, also while the storage still reads as empty.
    bool HasRoom() const;

private:
    float _miningTimer = 0;
};

} // namespace VeskStudio::ArcadeIdleSystem

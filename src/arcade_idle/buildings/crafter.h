#pragma once

#include "arcade_idle/buildings/producer.h"

namespace VeskStudio::ArcadeIdleSystem {

class InputStorage;

/// A producer that turns one item of its input storage into one of its own each cycle.
class Crafter final : public Producer {
public:
    Ref<InputStorage> inputStorage;
    /// Where the input is taken.
    Ref<Transform> craftingPoint;
    /// Where the product goes on its way to the storage. Its local position counts from `resourcesSpawnPoint`.
    Ref<Transform> exitPoint;

    bool HasInputResources() const;
    bool HasOutputResources() const;
    const ProduceItem& GetProduceItem() const override { return buildingItem->craftItem; }

    using Producer::GenerateResource;
    /// Crafts one item, whatever the amount.
    Routine GenerateResource(float duration, int amount) override;
    void UpdateData() override;

    void OnUpdate() override;

private:
    Tween Carry(Ref<ResourceItem> item, Vec3 localPosition) const;
};

} // namespace VeskStudio::ArcadeIdleSystem

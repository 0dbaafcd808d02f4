/*
 * Adds up frame time to the produce duration, then starts a routine that makes items and stores
 * them one by one. The timer keeps its value while there is no room. `OnStart` and level upgrades
 * both go through `UpdateData`, which gives the output storage its currency and capacity.
 */
#include "arcade_idle/buildings/producer.h"

#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/storages/output_storage.h"
#include "framework/pooling/object_pools.h"

namespace VeskStudio::ArcadeIdleSystem {

void Producer::OnStart() {
    Building::OnStart();
    UpdateData();
}

void Producer::OnUpdate() {
    if (CanProduce()) {
        Tick();
    }
}

bool Producer::CanProduce() const {
    // Relies on the order of the `State` values: those after `OpenAnimating` count as open.
    return CurrentState() > State::OpenAnimating && HasRoom();
}

bool Producer::HasRoom() const {
    return outputStorage->Room() > 0;
}

void Producer::Tick() {
    SetCurrentState(_miningTimer == 0 ? State::Started : State::Working);
    _miningTimer += Time::Delta();
    if (_miningTimer >= persistData->produceDuration) {
        // The excess is dropped: with a duration of 1 and frames of 0.3 seconds, the cycle ends at
        // 1.2 and the next starts from 0.
        _miningTimer = 0;
        StartRoutine(GenerateResource(jumpDuration, GetProduceItem().amount));
    }
}

Routine Producer::GenerateResource(float duration, int amount) {
    for (int i = 0; i < amount; ++i) {
        const Ref<ResourceItem> item = GenerateResource();
        if (!item) {
            // The rest of the batch is not made up later: an amount of 3 with a single free place
            // yields one item.
            break;
        }
        co_await outputStorage->AddItem(item, duration, produceMethod);
    }
}

Ref<ResourceItem> Producer::GenerateResource() {
    if (!HasRoom()) {
        return {};
    }
    const auto item =
        ObjectPools::CreateObject(GetProduceItem().yieldResource, resourcesSpawnPoint, {.forceInstantiate = true});
    item->GetTransform().SetLocalPosition(kZero);
    return item;
}

void Producer::UpdateData() {
    outputStorage->SetFields(GetProduceItem().yieldResource.Prototype()->currency, persistData->outputCapacity);
}

void Producer::OnBuildingLevelUpgrade(const std::any& building) {
    // An upgrade of another building may be announced while this one has no record yet.
    if (persistData) {
        UpdateData();
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

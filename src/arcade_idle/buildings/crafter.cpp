/*
 * Adds an input check and a carry in two legs to the producer's timed cycle. When the inherited
 * timer runs out, `GenerateResource` takes an input item, moves it to the crafting point, destroys
 * it, and sends a new product by way of the exit point to the output storage.
 */
#include "arcade_idle/buildings/crafter.h"

#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"
#include "framework/pooling/object_pools.h"

namespace VeskStudio::ArcadeIdleSystem {

void Crafter::OnUpdate() {
    // A building without the mandatory flag or without a zone counts as attended. While this or
    // the input is lacking, the inherited update is skipped, so the production timer stands still
    // and keeps its value.
    const bool isAttended = !hasMandatoryWaitZone || !waitZone || IsMantadoryWaitZoneFilled();
    if (isAttended && HasInputResources()) {
        Producer::OnUpdate();
    }
}

bool Crafter::HasInputResources() const {
    return inputStorage->itemCount > 0;
}

bool Crafter::HasOutputResources() const {
    return outputStorage->itemCount > 0;
}

Routine Crafter::GenerateResource(float duration, int amount) {
    const Ref<ResourceItem> input = inputStorage->TakeLastItem();
    if (!input) {
        co_return;
    }
    SetCurrentState(State::Working);
    co_await Carry(input, craftingPoint->Position());
    ObjectPools::DestroyObject(input->GetObject(), 0, true);

    const Ref<ResourceItem> product = GenerateResource();
    if (!product) {
        co_return;
    }
    co_await Carry(product, exitPoint->LocalPosition());
    // The product of the cycle before may have taken the last place meanwhile.
    co_await Until([this] { return HasRoom(); });
    co_await outputStorage->AddItem(product, duration, produceMethod);
    SetCurrentState(State::Finished);
}

Tween Crafter::Carry(Ref<ResourceItem> item, Vec3 localPosition) const {
    // Each of the two legs takes half the produce duration: with 2 seconds, the input travels for
    // 1 and the product for 1.
    return ItemAnimation::ApplyProduceMethod(item, localPosition, persistData->produceDuration / 2, produceMethod);
}

void Crafter::UpdateData() {
    inputStorage->SetFields(buildingItem->craftItem.resource.Prototype()->currency, persistData->inputCapacity);
    Producer::UpdateData();
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Moves one item along a path and acts on it at points that the scene binds. `StartSpline` loads
 * the item, `CraftItem` swaps it for the product, and an unloading routine passes it to the output
 * storage once there is room. Until then `_resourceItem` stays set, which keeps the machine from
 * loading the slot again.
 */
#include "arcade_idle/buildings/machine_slot.h"

#include "arcade_idle/buildings/tile_machine.h"
#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/storages/output_storage.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kDropSeconds = 0.4f;

} // namespace

void MachineSlot::Init(Ref<TileMachine> tileMachine) {
    _tileMachine = tileMachine;
}

void MachineSlot::StartSpline(float speed, Ref<ResourceItem> resItem) {
    _resourceItem = resItem;
    splineController->SetPosition(0);
    splineController->speed = speed;
    splineController->SetEnabled(true);
}

void MachineSlot::CraftItem() {
    if (_resourceItem) {
        // `GenerateItem` destroys the old object, so the reference is replaced before listeners
        // get to see it.
        _resourceItem = _tileMachine->GenerateItem(_resourceItem->GetObject(), GetTransform());
        _tileMachine->onItemCrafted.Raise(_resourceItem);
    }
}

void MachineSlot::TriggerMachineAnimation() const {
    _tileMachine->AnimateMachine();
}

void MachineSlot::DropToOutputStorage() {
    // The item stays set while `Unload` waits for room, so the `IsDone` test is what stops a
    // second trigger from starting another routine.
    if (_resourceItem && _unloading.IsDone()) {
        _unloading = StartRoutine(Unload(true));
    }
}

void MachineSlot::AddResourceItem() {
    if (_resourceItem && _unloading.IsDone()) {
        _unloading = StartRoutine(Unload(false));
    }
}

Routine MachineSlot::Unload(bool withJump) {
    const Ref<OutputStorage> storage = _tileMachine->outputStorage;
    // The machine left room for this item, but others may fill the storage too.
    co_await Until([storage] { return storage->Room() > 0; });
    const Ref<ResourceItem> item = std::exchange(_resourceItem, {});
    if (!withJump) {
        storage->AddItem(item);
        co_return;
    }
    // The jump runs as a routine of its own on the storage, so the slot returns to its start at
    // once instead of waiting 0.4 seconds.
    Engine::StartRoutine(storage, storage->AddItem(item, kDropSeconds, ProduceMethod::JumpOut));
    _tileMachine->CountDrop();
    splineController->SetPosition(0);
    splineController->speed = 0;
    splineController->SetEnabled(false);
}

} // namespace VeskStudio::ArcadeIdleSystem

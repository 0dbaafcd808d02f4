/*
 * Pulls items from the input storage at intervals and sends each along the belt in the next slot.
 * `OnUpdate` drives the pull, the belt's texture and the sound, while the slots call back to make
 * the product and to count drops. `_itemCount` rises with each pull and falls as items leave, and
 * both the belt and the sound follow it.
 */
#include "arcade_idle/buildings/tile_machine.h"

#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"
#include "engine/animation/animator.h"
#include "framework/managers/persist_manager.h"
#include "game_shell/components/audio_source_controller.h"

namespace VeskStudio::ArcadeIdleSystem {

void TileMachine::OnCreate() {
    // The exchange leaves the machine's own list empty, so that only the storage holds these
    // items.
    inputStorage->items = std::exchange(items, {});
    inputStorage->CheckState();
    for (const Ref<MachineSlot>& slot : slots) {
        slot->Init(this);
    }
}

void TileMachine::OnStart() {
    Building::OnStart();
    EnableSound(false);
}

void TileMachine::OnUpdate() {
    if (!isUnlocked) {
        return;
    }
    EnableSound(IsWorking() && PersistManager::Instance()->SoundsEnabled());
    if (IsWorking()) {
        ScrollBelt();
    }
    // An empty input storage sets the wait back to zero, so the next arrival waits a full
    // interval. When only the belt is blocked, the time keeps growing and the pull follows on the
    // first frame that allows it.
    _tempTime = inputStorage->itemCount > 0 ? _tempTime + Time::Delta() : 0;
    if (_tempTime > itemPullInterval && CanPull()) {
        _tempTime = 0;
        Pull();
    }
}

void TileMachine::EnableSound(bool isEnabled) const {
    // One that is hidden with the unbought machine has no sound to switch yet.
    if (audioSourceController && audioSourceController->IsCreated()) {
        audioSourceController->EnableSound(isEnabled);
    }
}

void TileMachine::ScrollBelt() {
    _offset = Repeat(_offset + Time::Delta() * tileOffsetSpeed, 1);
    if (tileRenderer) {
        tileRenderer->OwnMaterial().textureOffset = {0, _offset};
    }
}

bool TileMachine::CanPull() const {
    // Each item on the belt will need a place: with room for 3 and 2 on the way another may start,
    // but with 3 it may not. Slots go strictly in turn, so a loaded next slot blocks the pull even
    // if others are free. The index test also covers a machine without slots.
    const auto onBelt = std::ranges::count_if(slots, [](const Ref<MachineSlot>& slot) { return slot->IsCarrying(); });
    return _currentIndex < slots.size() && !slots[_currentIndex]->IsCarrying() && onBelt < outputStorage->Room();
}

void TileMachine::Pull() {
    const Ref<ResourceItem> item = inputStorage->PeekLastItem();
    if (!item) {
        return;
    }
    MachineSlot& slot = *slots[_currentIndex];
    _currentIndex = (_currentIndex + 1) % slots.size();
    ++_itemCount;
    slot.StartSpline(itemMoveSpeed, item);
    // Removes the item that was only peeked at above. Nothing between the two calls may change the
    // storage, or the slot would carry a different item from the one taken out.
    inputStorage->TakeLastItem(slot.GetTransform());
}

Ref<ResourceItem> TileMachine::GenerateItem(Object& oldObject, Ref<Transform> parent) const {
    oldObject.Destroy();
    const Ref<ResourceItem> item = yieldResourceItem.Instantiate();
    item->GetTransform().SetParent(parent);
    item->GetTransform().SetLocalPosition(kZero);
    return item;
}

void TileMachine::AnimateMachine() const {
    if (machineAnimator) {
        machineAnimator->SetTrigger("Anim");
    }
}

void TileMachine::DecreaseItemCount() {
    // Stopping at zero matters, since a negative count would leave `IsWorking` false after the
    // next pull.
    _itemCount = std::max(_itemCount - 1, 0);
}

// The reset comes before the increment, so with a capacity of 4 the index runs 1, 2, 3, 4 and then
// 1 again.
void TileMachine::CountDrop() {
    DecreaseItemCount();
    ResetIndex();
    ++_slotIndex;
}

void TileMachine::ResetIndex() {
    if (_slotIndex >= outputStorage->capacity) {
        _slotIndex = 0;
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

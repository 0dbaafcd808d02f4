/*
 * Builds a grid of slots under one parent object and registers them with the storage on the same
 * object. Building first clears the old tower, then picks the template, sizes the cells and adds
 * the slots level by level, so the storage lists the lowest level first. The slots and items live
 * in the storage's lists; this component keeps the parent and the template.
 */
#include "arcade_idle/scene_tools/slot_creator.h"

#include <fmt/format.h>

#include "arcade_idle/items/resource_item.h"
#include "engine/graphics/renderer.h"

namespace VeskStudio::ArcadeIdleSystem {

namespace {

void Strip(Transform& slot) {
    // Ends only because DestroyNow takes the child off the list at once; a deferred destroy would
    // loop forever.
    while (slot.ChildCount() > 0) {
        slot.Child(0).GetObject().DestroyNow();
    }
    for (const auto& component : slot.GetObject().GetComponents<Component>()) {
        component->DestroyComponent();
    }
}

} // namespace

void SlotCreator::CreateTower() {
    RemoveTower();
    _creatingObject = GetStorage()->currencies.at(0)->objectTemplate;
    slotParent = GetObject().AddChild("SlotParent").GetTransform();
    if (!useCustomSize) {
        MeasureItem();
    }
    // Fractions are cut off: (2.9, 3, 2) gives 2 x 3 x 2 = 12 slots. An axis below 1 gives none.
    const glm::ivec3 counts(towerSizeByAmount);
    for (int level = 0; level < counts.y; ++level) {
        for (int column = 0; column < counts.x; ++column) {
            for (int row = 0; row < counts.z; ++row) {
                AddSlot(column, level, row);
            }
        }
    }
    GetStorage()->CheckState();
}

// A size set on the item wins over the bounds of its model. With neither, `itemSize` keeps its
// last value.
void SlotCreator::MeasureItem() {
    const Ref<Object> sample = _creatingObject.Prototype();
    if (const auto item = sample->GetComponent<ResourceItem>(); item && item->useCustomItemSize) {
        itemSize = item->itemSize * sample->GetTransform().LocalScale();
    } else if (const auto model = item ? item->model : sample->GetComponentInChildren<Renderer>()) {
        // Bounds have the template's scale in them already.
        itemSize = model->WorldBounds().Size();
    }
}

void SlotCreator::AddSlot(int column, int level, int row) const {
    // With an `itemSize` of (0.5, 0.25, 1), slot (2, 3, 1) sits at (1, 0.75, 1).
    const Placement place{.at = Vec3{column, level, row} * itemSize};
    const std::string name = fmt::format("Slot({},{},{})", column, level, row);
    Object& slot = dontDestroyCreatedItemsModel ? *_creatingObject.Instantiate(slotParent, place)
                                                : slotParent->GetObject().AddChild(name, place);
    slot.SetName(name);
    GetStorage()->slots.emplace_back(slot.GetTransform());
    if (const auto item = slot.GetComponent<ResourceItem>()) {
        GetStorage()->items.push_back(item);
    }
}

void SlotCreator::RemoveTower() {
    RemoveItems();
    auto doomed = std::exchange(GetStorage()->slots, {});
    doomed.push_back(std::exchange(slotParent, {}));
    for (const auto& transform : doomed) {
        // Skips a slot that was also an item, which RemoveItems has destroyed already, and the
        // parent when no tower was built.
        if (transform) {
            transform->GetObject().DestroyNow();
        }
    }
}

void SlotCreator::RemoveModels() const {
    const auto storage = GetStorage();
    for (const auto& slot : storage->slots) {
        // An item that is its own slot leaves the slot behind.
        std::erase(storage->items, slot->GetComponent<ResourceItem>());
        Strip(*slot);
    }
    RemoveItems();
}

void SlotCreator::RemoveItems() const {
    for (const auto& item : std::exchange(GetStorage()->items, {})) {
        if (item) {
            item->GetObject().DestroyNow();
        }
    }
    GetStorage()->CheckState();
}

} // namespace VeskStudio::ArcadeIdleSystem

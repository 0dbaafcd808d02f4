#pragma once

#include "arcade_idle/prelude.h"
#include "arcade_idle/storages/storage.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Builds a block of slots for the storage on its object, spaced for the storage's first currency.
class SlotCreator final : public Component {
public:
    /// Columns, levels and rows.
    Vec3 towerSizeByAmount = kZero;
    /// Whether `itemSize` stays as it is set. Otherwise the item is measured.
    bool useCustomSize = false;
    Vec3 itemSize = kZero;
    /// Whether each slot is an item too, which the storage starts with.
    bool dontDestroyCreatedItemsModel = false;
    /// For a game's own use.
    bool addDebuggableGizmosToSlots = false;
    Ref<Transform> slotParent;

    Ref<Storage> GetStorage() const { return GetComponent<Storage>(); }

    /// Takes the place of whatever slots and items the storage had.
    void CreateTower();
    void RemoveTower();
    /// Leaves the slots, bare, and removes the items.
    void RemoveModels() const;

private:
    void MeasureItem();
    void AddSlot(int column, int level, int row) const;
    void RemoveItems() const;

    Template<> _creatingObject;
};

} // namespace VeskStudio::ArcadeIdleSystem

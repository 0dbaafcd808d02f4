#pragma once

#include <vector>

#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/stacks/stack_layout.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The places of a stack's items: slots that are built ahead, or nodes that come and go with the items.
/// The item with index i is the child of place i.
class StackTower {
public:
    using Items = std::vector<Ref<ResourceItem>>;

    /// The smallest side of a square that has more than `n` cells.
    static int FindBiggestSquareOfNumber(int n);

    /// Builds on `root`, which has a rigid body. The layout outlives the tower.
    StackTower(StackLayout& layout, Transform& root, Vec3 itemSize);

    /// Adds the slots and joints that are missing for `capacity` items.
    void Fit(int capacity);
    bool IsLerping() const { return _layout.towerMovement == StackLayout::TowerMovements::Lerp; }
    bool HasPlace(int index) const { return IsLerping() || index < std::ssize(_places); }

    /// Makes the item the child of the place on top of `count` others. It stays where it is in the world.
    void ChangeParent(const ResourceItem& item, int count);
    /// The item at `index` has been taken away, and `items` are left.
    void CloseGap(int index, const Items& items);
    /// All the items are leaving.
    void Clear(const Items& items);
    void ReorderBySize(const Items& items) const;
    /// Destroys the nodes, which are not below the root.
    void DestroyNodes();

private:
    void SelectStackType(int capacity);
    void CreateTower();
    void CreateThreeDTower();
    void Join(Object& slot, Object& below) const;
    void AddNode();
    void RemoveNode(int index, const Items& items);

    StackLayout& _layout;
    Transform& _root;
    Vec3 _itemSize;
    Vec3 _firstStackPosition;
    std::vector<Ref<Transform>> _places;
    /// The slots of a column or a wall, by column and row.
    std::vector<std::vector<Ref<Transform>>> _grid;
    Ref<Object> _ownNodesParent;
};

} // namespace VeskStudio::ArcadeIdleSystem

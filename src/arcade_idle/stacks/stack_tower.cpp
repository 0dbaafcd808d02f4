/*
 * Builds and maintains the transforms that a stack's items hang from, keeping item i under place
 * i. `Fit` settles the dimensions, then makes the slots of a column, wall or block; a lerping
 * tower instead gains a node in `ChangeParent` and loses one in `CloseGap`. The settled dimensions
 * are written back into the caller's layout. `Fit` must run before a slotted tower takes items,
 * since `ChangeParent` looks up a place that already exists.
 */
#include "arcade_idle/stacks/stack_tower.h"

#include <cmath>

#include "arcade_idle/stacks/stack_node.h"
#include "engine/physics/joint.h"
#include "engine/tween/tweens.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

using enum StackLayout::StackTypes;
using enum StackLayout::TowerMovements;

constexpr float kFixedSlotMass = 0.02f;

} // namespace

// Truncating and adding one keeps the square strictly larger than `n`: 9 gives 4, 10 also gives 4,
// and zero or less gives 1.
int StackTower::FindBiggestSquareOfNumber(int n) {
    return TruncateToInt(std::sqrt(std::max(n, 0))) + 1;
}

StackTower::StackTower(StackLayout& layout, Transform& root, Vec3 itemSize)
    : _layout(layout), _root(root), _itemSize(itemSize) {
    if (!_layout.firstStackTransform) {
        _layout.firstStackTransform = root;
    }
    // Read here, before a block shifts this transform to the side.
    _firstStackPosition = _layout.firstStackTransform->LocalPosition();
}

void StackTower::Fit(int capacity) {
    SelectStackType(capacity);
    if (_layout.stackType == MultipleTower3D) {
        // A block is built once, whatever the capacity. A second run would shift the origin again
        // and double the slots.
        if (_places.empty()) {
            CreateThreeDTower();
        }
    } else if (!IsLerping()) {
        CreateTower();
    }
}

void StackTower::SelectStackType(int capacity) {
    int& rows = _layout.maxHeightItemAmount;
    int& columns = _layout.maxWidthItemAmount;
    switch (_layout.stackType) {
        case SingleTower:
            rows = capacity;
            columns = 1;
            break;
        case MultipleTower2D:
            // A wall that is large enough keeps its shape. With 0 rows, 5 columns and a capacity
            // of 10, it becomes 4 by 4.
            if (rows * columns < capacity) {
                rows = columns = FindBiggestSquareOfNumber(capacity);
            }
            break;
        case MultipleTower3D:
            _layout.towerMovement = Solid;
            _layout.canStackDifferentSizedItems = false;
            break;
    }
}

// Can run again after the capacity grows: it makes only the missing slots and appends them to
// `_places`, so the places already in use keep their index.
void StackTower::CreateTower() {
    const float away = _layout.stackPlace == StackLayout::StackPlaces::Back ? -1 : 1;
    for (int column = 0; column < _layout.maxWidthItemAmount; ++column) {
        auto& slots = column < std::ssize(_grid) ? _grid[column] : _grid.emplace_back();
        for (int row = static_cast<int>(slots.size()); row < _layout.maxHeightItemAmount; ++row) {
            const Vec3 at = _firstStackPosition + _itemSize * Vec3{0, row, away * static_cast<float>(column)};
            Object& slot = _root.GetObject().AddChild(fmt::format("Slot({},{})", column, row), {.at = at});
            if (_layout.towerMovement != Solid) {
                // The foot of each column hangs on the root's body, and a higher slot on the one
                // below it, which therefore has to be built first.
                Join(slot, row == 0 ? _root.GetObject() : slots.back()->GetObject());
            }
            slots.emplace_back(slot.GetTransform());
            _places.emplace_back(slot.GetTransform());
        }
    }
}

void StackTower::CreateThreeDTower() {
    Transform& origin = *_layout.firstStackTransform;
    const float width = _itemSize.x * static_cast<float>(_layout.maxWidthItemAmount);
    origin.SetLocalPosition(origin.LocalPosition() - kRight * (width - 1) / 2.f);

    for (int level = 0; level < _layout.maxHeightItemAmount; ++level) {
        for (int depth = 0; depth < _layout.maxLengthItemAmount; ++depth) {
            for (int column = 0; column < _layout.maxWidthItemAmount; ++column) {
                // The loops fill a level before starting the next. With 5 columns and a depth of
                // 5, index 27 is level 1, depth 0, column 2.
                const Vec3 at = kUp * _firstStackPosition.y + _itemSize * Vec3{column, level, depth};
                const std::string name = fmt::format("Slot({},{},{})", level, depth, column);
                _places.emplace_back(origin.GetObject().AddChild(name, {.at = at}).GetTransform());
            }
        }
    }
}

void StackTower::Join(Object& slot, Object& below) const {
    const auto body = slot.AddComponent<RigidBody>();
    body->useGravity = false;

    Ref<Joint> joint;
    if (_layout.towerMovement == Hinged) {
        const auto hinge = slot.AddComponent<HingeJoint>();
        hinge->useMotor = true;
        hinge->motor = {.targetVelocity = _layout.motorTargetVel, .force = _layout.motorForce};
        hinge->useLimits = true;
        hinge->limits = {.min = _layout.minAngle, .max = _layout.maxAngle};
        joint = hinge;
    } else {
        body->mass = kFixedSlotMass;
        body->drag = _layout.slotDrag;
        joint = slot.AddComponent<FixedJoint>();
    }
    joint->massScale = _layout.massScale;
    joint->connectedMassScale = _layout.connectedMassScale;
    joint->connectedBody = below.GetComponent<RigidBody>();
}

// For a slotted tower, `count` must be below the number of places, which `HasPlace` tells;
// otherwise `at` throws. A lerping tower makes the place first.
void StackTower::ChangeParent(const ResourceItem& item, int count) {
    if (IsLerping()) {
        AddNode();
    }
    item.GetTransform().SetParent(_places.at(count));
}

void StackTower::AddNode() {
    if (!_layout.nodesParent) {
        _ownNodesParent = Object::Create("Nodes Parent");
        _layout.nodesParent = _ownNodesParent->GetTransform();
    }
    const auto node = _layout.nodesParent->GetObject().Add<StackNode>("StackNode");
    node->GetTransform().SetPosition(_layout.firstStackTransform->Position());
    // Read before the new node is appended, so it follows the former top, or the foot of the tower
    // when it is the first.
    node->connected = _places.empty() ? _layout.firstStackTransform : _places.back();
    node->offset = _layout.nodeLerpOffset;
    _places.emplace_back(node->GetTransform());
}

// If item 2 of five has gone, the former items 3 and 4 are now at 2 and 3 and slide into those
// places, leaving the top slot free.
void StackTower::CloseGap(int index, const Items& items) {
    if (IsLerping()) {
        RemoveNode(index, items);
        return;
    }
    for (; index < std::ssize(items); ++index) {
        Transform& item = items[index]->GetTransform();
        // A jump still under way would pull against the moves started below.
        KillTweens(item);
        item.SetParent(_places[index]);
        LocalMoveTo(item, kZero, _layout.reArrangeDuration).With(Ease::Linear);
        LocalRotateTo(item, kNoRotation, _layout.reArrangeDuration);
    }
}

void StackTower::RemoveNode(int index, const Items& items) {
    const auto node = _places[index]->GetComponent<StackNode>();
    _places.erase(_places.begin() + index);
    if (index < std::ssize(_places)) {
        // The node above inherits the link, or it would go on following a destroyed node. Its step
        // also changes, because another item now lies below it.
        _places[index]->GetComponent<StackNode>()->connected = node->connected;
        ReorderBySize(items);
    }
    node->GetObject().Destroy();
}

void StackTower::Clear(const Items& items) {
    if (IsLerping()) {
        for (const Ref<ResourceItem>& item : items) {
            // The items leave the nodes first, so that they are not children of what is destroyed
            // next.
            item->GetTransform().SetParent(_root);
        }
        DestroyNodes();
    }
}

void StackTower::DestroyNodes() {
    if (!IsLerping()) {
        return;
    }
    // Emptying the list first lets this run twice. Nodes that are already gone are skipped.
    for (const Ref<Transform>& node : std::exchange(_places, {})) {
        if (node) {
            node->GetObject().Destroy();
        }
    }
    if (_ownNodesParent) {
        std::exchange(_ownNodesParent, {})->Destroy();
        // Cleared so that the next node makes a new parent. A parent supplied through the layout
        // is kept.
        _layout.nodesParent = nullptr;
    }
}

// Needs a place for each item. The step comes from the item below: a height of 0.3 and an `offset`
// of 0.05 put the next place 0.35 higher.
void StackTower::ReorderBySize(const Items& items) const {
    if (IsLerping() && !items.empty()) {
        _places.front()->GetComponent<StackNode>()->offset = kZero;
    }
    for (std::size_t index = 1; index < items.size(); ++index) {
        ResourceItem& below = *items[index - 1];
        below.CalculateItemSize();
        const Vec3 step = kUp * (below.itemSize.y + _layout.offset);
        Transform& place = *_places[index];
        if (IsLerping()) {
            place.GetComponent<StackNode>()->offset = step;
        } else if (const auto joint = place.GetComponent<Joint>()) {
            // Otherwise the joint would work out its own anchor and override the step.
            joint->autoConfigureConnectedAnchor = false;
            joint->connectedAnchor = step;
        } else {
            // Going upwards matters here, as each position builds on the one just set.
            place.SetLocalPosition(_places[index - 1]->LocalPosition() + step);
        }
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

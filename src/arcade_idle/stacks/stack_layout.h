#pragma once

#include "arcade_idle/prelude.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The shape of a stack's tower, and how it moves.
struct StackLayout {
    enum class StackPlaces { Back, Hand };
    /// One column, a wall of columns that grows away from the body, or a block.
    enum class StackTypes { SingleTower, MultipleTower2D, MultipleTower3D };
    /// Rigid, swaying on hinges or on fixed joints, or trailing behind. A block is always solid.
    enum class TowerMovements { Solid, Hinged, Fixed, Lerp };

    StackPlaces stackPlace = StackPlaces::Back;
    StackTypes stackType = StackTypes::SingleTower;
    TowerMovements towerMovement = TowerMovements::Solid;
    /// A child of the stack, at the foot of the tower. When unset, the stack's own transform, whose local position then
    /// counts a second time.
    Ref<Transform> firstStackTransform;
    /// Rows, columns, and the depth of a block. A column and a wall grow to the capacity; a block does not.
    int maxHeightItemAmount = 0;
    int maxWidthItemAmount = 5;
    int maxLengthItemAmount = 5;
    /// Whether each item lies on the one below, `offset` apart, whatever their sizes.
    bool canStackDifferentSizedItems = false;
    float offset = 0;
    /// Seconds in which items close a gap.
    float reArrangeDuration = 0.1f;

    /// For hinges.
    float minAngle = 0;
    float maxAngle = 0;
    float motorTargetVel = 0;
    float motorForce = 0;
    /// For fixed joints.
    float slotDrag = 0;
    /// For both.
    float massScale = 0.7f;
    float connectedMassScale = 0.5f;

    /// Holds the nodes of a lerping tower, away from the character. Made when unset.
    Ref<Transform> nodesParent;
    Vec3 nodeLerpOffset{0, 0.18f, 0};
};

} // namespace VeskStudio::ArcadeIdleSystem

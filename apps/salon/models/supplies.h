#pragma once

#include <vector>

#include "apps/salon/models/looks.h"
#include "engine/animation/animator.h"
#include "engine/core/geometry.h"
#include "engine/graphics/mesh_renderer.h"

// The way of the solarium's oil. Each function adds its piece on the parent's origin; obstacles are in the parent's
// space.
namespace Game::Orchidia {

/// Also the spacing at which bottles stack.
inline constexpr float kOilBottleHeight = 0.52f;
/// Stands on the origin, 0.3 wide.
Model OilBottle();

/// A van of 1.7 x 3.3 that drives along the parent's +z and parks on its origin. It is unseen while away.
struct TruckModel {
    /// On the parent itself. The trigger "OutOfStock" drives the van in, after which it calls the method
    /// "TruckReadyUnloadingProcess" of the parent's components; "GoAway" drives it off.
    Ref<Animator> animator;
    /// Where its load comes out.
    Ref<Transform> itemSpawnPoint;
    Ref<MeshRenderer> van;
};
/// The upgraded van is painted purple and gold, and carries more on its roof.
Model Van(bool isUpgraded);
/// `roadLength` is how far before the parking place the van appears, and how far after it the van vanishes.
TruckModel AddTruckModel(Object& parent, float roadLength = 12);

/// A low stand of 1.6 x 1.1 with its front to -z.
struct OilRackModel {
    /// Six places for piles of bottles.
    std::vector<Ref<Transform>> slots;
    Bounds obstacle;
    Ref<MeshRenderer> rack;
};
/// The upgraded rack wears the upgraded van's colours.
Model OilRack(bool isUpgraded);
OilRackModel AddOilRackModel(Object& parent);

/// A bin with its lid up that stands on the origin, 0.9 wide.
Model TrashBin();

} // namespace Game::Orchidia

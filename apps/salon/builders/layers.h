#pragma once

#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// The salon's physics layers.
namespace Layer {
/// Floors, walls and furniture.
inline constexpr int kScenery = 0;
inline constexpr int kPlayer = 8;
/// Workers, whom the storage zones notice, and the cashier.
inline constexpr int kStaff = 9;
inline constexpr int kZone = 10;
inline constexpr int kBill = 11;
/// What a finger can press.
inline constexpr int kTappable = 12;
/// Stops the player where customers and workers walk through.
inline constexpr int kPlayerBarrier = 13;
inline constexpr int kCustomer = 14;
} // namespace Layer

/// Makes the object notice the characters on `noticed` who step on a patch of floor of `size` around it.
Ref<BoxCollider> AddFloorTrigger(Object& object, Vec2 size, LayerMask noticed = LayerBit(Layer::kPlayer));

/// Adds a child that nobody walks through. `box` is in the parent's space.
void AddObstacle(Object& parent, const Bounds& box);

} // namespace Game::Orchidia

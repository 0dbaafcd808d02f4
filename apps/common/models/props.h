#pragma once

#include "apps/common/models/model.h"

// Scenery and pick-ups for every app. Scenery stands on the origin with its front to the viewer (-z).
namespace Game {

/// Broad leaves in a pot; 0.9 wide, 1.1 tall.
Model PottedPlant(Color pot);
/// A clipped ball on a stem in a pot; 0.7 wide, 1.4 tall.
Model Topiary(Color pot);
/// A trough of flowers; 1.2 x 0.4.
Model FlowerBox(Color box, Color petals);
/// A flower head 0.24 across that faces up.
Model Blossom(Color petals);
/// 1.1 wide, 0.6 tall.
Model Bush(Color leaves);
/// 1.9 wide, 2.8 tall.
Model RoundTree(Color leaves);
/// 1.6 wide, 2.8 tall.
Model PineTree(Color leaves);
/// 2.2 wide, 2.5 tall.
Model PalmTree();
/// 0.8 wide.
Model Rock();

/// 2.6 tall.
Model StreetLamp(Color post);
/// 1.6 tall.
Model FloorLamp(Color shade);
/// 1.5 x 0.55.
Model Bench(Color planks);
/// Pickets along x, 0.7 tall.
Model Fence(Color color, float length);
Model Crate(float size);

/// The size of `Bill`.
inline constexpr Vec3 kBillSize{0.56f, 0.08f, 0.3f};
/// A wad of banknotes that lies on the origin, long side along x; 24 triangles.
Model Bill();
/// 0.4 across, centred, its face to the viewer.
Model Coin();
/// 0.56 across, centred, lying flat with a point along +z: turned 270 degrees about x it faces the viewer.
Model GoldStar();
/// Hangs over a place and points down at it, leaning back towards a high camera. Its tip is on the origin; 0.9 tall.
Model PointerArrow(Color color);
/// Lies on the ground and points along +z; 0.8 long, centred.
Model GroundArrow(Color color);

} // namespace Game

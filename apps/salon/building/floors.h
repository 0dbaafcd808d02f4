#pragma once

#include "apps/common/models/model.h"
#include "engine/core/geometry.h"

// Floor coverings. They lie in layers just below y = 0, under the rugs that machines bring with them.
namespace Game::Orchidia {

inline constexpr float kGroundLevel = -0.03f;

/// The height of a layer: 0 is the floor itself, 1 a carpet on it, 2 and 3 the carpet's pattern.
constexpr float LayerHeight(int layer) {
    return kGroundLevel + 0.008f * static_cast<float>(layer);
}

Model Patch(Color color, const Rect& floor, int layer = 0);
/// Squares of about `size`.
Model Checker(Color even, Color odd, const Rect& floor, float size);
/// Squares of about `size`, each with a square on its point inside.
Model Diamonds(Color ground, Color diamond, const Rect& floor, float size);
/// Staggered boards along x, each a shade between the two.
Model Planks(Color light, Color dark, const Rect& floor, Vec2 size);
/// A rounded carpet with a border, centred on the origin.
Model Carpet(Color color, Color border, Vec2 size, float cornerRadius = 0.35f);
/// A round rug with a scalloped edge.
Model Doily(Color color, Color border, float radius);

} // namespace Game::Orchidia

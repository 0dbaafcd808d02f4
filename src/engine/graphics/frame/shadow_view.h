#pragma once

#include "engine/core/math.h"
#include "engine/graphics/lighting.h"

namespace Engine {

/// What the sun sees of the world: a box that lies flat under it, into which each point slides along the sun's rays.
struct ShadowView {
    Mat4 projection{1.0f};
    /// The world size of a shadow-map texel along its longer side.
    float texel = 0.0f;
    /// The box's lower corner and its size across, on the plane that the points slide onto.
    Vec2 corner{0.0f};
    Vec2 size{0.0f};
};

/// Fits the shadow map around what a camera sees near the floor. As the camera travels the map keeps its size and moves
/// by whole texels, so that the edges of shadows stand still. The lighting must have shadows.
ShadowView FitShadowView(const Mat4& viewProjection, const Lighting& lighting);

/// The box with that corner and size; it gives every point the same depth as any other such box does.
ShadowView ShadowViewOf(Vec2 corner, Vec2 size, int texels, const Lighting& lighting);

} // namespace Engine

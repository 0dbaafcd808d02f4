#pragma once

#include "engine/core/math.h"
#include "engine/graphics/lighting.h"

namespace Engine {

/// What the sun sees of the world.
struct ShadowView {
    Mat4 projection{1.0f};
    /// The world size of a shadow-map texel along its longer side.
    float texel = 0.0f;
};

/// Fits the shadow map around what a camera sees near the floor. As the camera travels the map keeps its size and moves
/// by whole texels, so that the edges of shadows stand still. The lighting must have shadows.
ShadowView FitShadowView(const Mat4& viewProjection, const Lighting& lighting);

} // namespace Engine

#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// One sun, and soft light from sky and ground. With the defaults a sunlit floor shows its own colour exactly, and
/// shadows, which keep the sky's light, are lavender.
struct Lighting {
    /// The way the sun's light travels; of any length. There are shadows only while it points down.
    Vec3 sunDirection{0.42f, -0.82f, 0.39f};
    Color sunColor{0.365f, 0.40f, 0.195f, 1};
    /// Reaches faces that look up.
    Color skyColor{0.68f, 0.65f, 0.83f, 1};
    /// Reaches faces that look down.
    Color groundColor{0.70f, 0.61f, 0.65f, 1};

    bool shadows = true;
    /// How far from the camera shadows are drawn.
    float shadowDistance = 60.0f;
    /// The height of the lowest ground that shadows fall on.
    float floorHeight = 0.0f;

    /// Between these distances from the camera, meshes fade into its background colour. No fog while they are equal.
    float fogStart = 0.0f;
    float fogEnd = 0.0f;

    bool HasShadows() const { return shadows && Normalized(sunDirection).y < -0.01f; }
};

} // namespace Engine

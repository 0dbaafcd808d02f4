#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A box, sphere or capsule where it stands in the world, with all scaling already applied.
struct Volume {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    /// Half the size along the volume's own axes. A capsule runs along y, and x is the radius of the round kinds.
    Vec3 halfSize;
    Vec3 center;
    Quat rotation;

    /// Whether it has been scaled away to nothing, and so touches nothing.
    bool IsVoid() const;
    /// Whether the two differ at most in where they stand.
    bool HasFormOf(const Volume& other) const;
    /// The radius of the largest ball inside it.
    float InnerRadius() const;
    /// Half the size of the smallest world-aligned box around it.
    Vec3 WorldExtents() const;

    bool operator==(const Volume&) const = default;
};

} // namespace Engine

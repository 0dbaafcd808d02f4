/*
 * Tests boxes against the six planes taken from a view-projection matrix.
 */
#pragma once

#include <array>

#include <glm/matrix.hpp>

#include "engine/core/geometry.h"

namespace Engine {

/// The space that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            // Clip space keeps -w <= x <= w, so row 3 plus or minus an axis row gives at least 0
            // for a point inside.
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// False only when the box is surely outside.
    bool MayContain(const Bounds& box) const {
        const Vec3 centre = box.Center();
        const Vec3 extents = box.Size() / 2.0f;
        for (const Vec4& plane : _planes) {
            const Vec3 inward(plane);
            // Measures the corner furthest inward. The planes need no unit length, since only the
            // sign counts.
            if (glm::dot(inward, centre) + plane.w + glm::dot(glm::abs(inward), extents) < 0.0f) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes;
};

} // namespace Engine

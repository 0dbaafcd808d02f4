#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A smooth curve through points, measured so that it can be travelled at an even pace.
class CatmullRomPath {
public:
    /// Needs at least one point. A point equal to the one before it is left out.
    explicit CatmullRomPath(std::vector<Vec3> points);

    /// The point after `share` of the path's length, which is clamped to 0 to 1.
    Vec3 PointAt(float share) const;

private:
    /// `knot` counts points: 1.5 lies between the second and the third.
    Vec3 PointAtKnot(float knot) const;

    std::vector<Vec3> _points;
    std::vector<float> _distances; ///< From the start, at evenly spaced knots.
};

} // namespace Engine

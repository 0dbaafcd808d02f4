#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A line through points, measured so that it can be travelled at an even speed.
class SplinePath {
public:
    SplinePath() = default;
    /// A smooth path is a Catmull-Rom curve; the other kind runs straight from point to point.
    SplinePath(std::vector<Vec3> points, bool smooth);

    const std::vector<Vec3>& Points() const { return _points; }
    bool IsSmooth() const { return _smooth; }
    float Length() const { return _distances.empty() ? 0.0f : _distances.back(); }
    /// How far along the path its point number `index` lies.
    float DistanceOf(size_t index) const;
    /// Distances outside the path are clamped to it.
    Vec3 PositionAt(float distance) const;
    /// Of length one; zero on a path without length.
    Vec3 DirectionAt(float distance) const;

private:
    /// A place on the path as the number of points passed, with a fraction.
    float ParameterAt(float distance) const;
    Vec3 Evaluate(float parameter) const;

    std::vector<Vec3> _points;
    bool _smooth = true;
    std::vector<float> _distances;
};

} // namespace Engine

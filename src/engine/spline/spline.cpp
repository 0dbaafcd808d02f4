/*
 * Measures a path through the control points and keeps it until they change. Path compares on each
 * call, so nobody has to report a moved point; every reference in the list must be set.
 */
#include "engine/spline/spline.h"

#include <algorithm>

namespace Engine {

Ref<Transform> Spline::AddPoint(Vec3 localPosition) {
    Object& point = GetObject().AddChild(fmt::format("Point {}", controlPoints.size()), {.at = localPosition});
    return controlPoints.emplace_back(point.GetTransform());
}

const SplinePath& Spline::Path() const {
    const auto standsAt = [](const Ref<Transform>& point, Vec3 position) { return point->Position() == position; };
    const std::vector<Vec3>& measured = _path.Points();
    if (smooth != _path.IsSmooth() ||
        !std::equal(controlPoints.begin(), controlPoints.end(), measured.begin(), measured.end(), standsAt)) {
        std::vector<Vec3> positions;
        positions.reserve(controlPoints.size());
        for (const Ref<Transform>& point : controlPoints) {
            positions.push_back(point->Position());
        }
        _path = SplinePath(std::move(positions), smooth);
    }
    return _path;
}

} // namespace Engine

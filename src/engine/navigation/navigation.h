#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct NavPath {
    /// From the start to the end, both moved onto the mesh.
    std::vector<Vec3> corners;
    /// False when the goal is cut off; the path then ends as near to it as could be found.
    bool complete = false;

    float Length() const;
};

/// Questions to the running app's `NavSurface`.
namespace Navigation {

/// The way between the points of the mesh that are nearest to `from` and `to`. Without a mesh it has no corners.
NavPath FindPath(Vec3 from, Vec3 to);
/// The nearest point that can be walked on, seen from above; nothing without a mesh.
std::optional<Vec3> NearestPoint(Vec3 position);

} // namespace Navigation

} // namespace Engine

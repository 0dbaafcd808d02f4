#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/spline/spline_path.h"

namespace Engine {

/// A path through control points, which may be moved at any time. Distances along it are in world units.
class Spline final : public Component {
public:
    std::vector<Ref<Transform>> controlPoints;
    /// Curves through the points; otherwise it runs straight from one to the next.
    bool smooth = true;

    /// Adds a child at a position in this object's space as the last control point.
    Ref<Transform> AddPoint(Vec3 localPosition);

    /// The path through the points as they stand now.
    const SplinePath& Path() const;
    float Length() const { return Path().Length(); }

private:
    mutable SplinePath _path;
};

} // namespace Engine

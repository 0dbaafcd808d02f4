#pragma once

#include <deque>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/shape.h"

namespace Engine::Detail {

/// Finds shapes by place. Shapes of one filter share a tree, so a search never wades through a heap of things that
/// it could not touch anyway. Results are in order of serial and last until the next search.
class ShapeIndex {
public:
    enum class Wanted { Solids, TriggerPartners };

    /// Gives the shape a new volume and filter, and files it under them.
    void Place(Shape& shape, const Volume& volume, const Filter& filter);
    void Remove(Shape& shape);

    /// The shapes that meet `seeker` and may be within `margin` of its volume; itself among them.
    const std::vector<Shape*>& Near(const Shape& seeker, float margin, Wanted wanted);
    /// The shapes on `layers` that the segment may cross.
    const std::vector<Shape*>& Along(Vec3 from, Vec3 to, LayerMask layers);

private:
    struct Group {
        Filter filter;
        btDbvt tree;
    };

    btDbvt& TreeFor(const Filter& filter);

    std::deque<Group> _groups;
    std::vector<Shape*> _found;
    btNodeStack _stack;
};

} // namespace Engine::Detail

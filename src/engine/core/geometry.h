/*
 * Small value types for areas, boxes and rays. Emptiness lies in the corners themselves, with no
 * flag beside them. The edges count differently: a `Rect` leaves out its `max` side and is empty
 * at zero width, while `Bounds` takes in both ends and may be a single point.
 */
#pragma once

#include "engine/core/math.h"

namespace Engine {

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    // Of two neighbours that meet at x = 10, only the right one contains a point there.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Rectangles that lie apart give a `min` beyond `max`, and so a negative size; ask `IsEmpty`
    // first.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An axis-aligned box. Starts empty and grows around what it is given.
struct Bounds {
    // Infinities the wrong way round, so the first `Include` takes over the other box's corners
    // without a special case.
    Vec3 min{HUGE_VALF};
    Vec3 max{-HUGE_VALF};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return IsEmpty() ? kZero : max - min; }
    Vec3 Center() const { return IsEmpty() ? kZero : (min + max) / 2.f; }
    // Treats the point as a box without size, so points on the faces count.
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        // An empty box has zero size and centre here, so it would come out as a point at the
        // matrix's translation, no longer empty.
        if (IsEmpty()) {
            return {};
        }
        const Vec3 size = Size();
        // Absolute values add up how far each side reaches along each axis: a size of 2, 4, 6
        // turned 90 degrees about z becomes 4, 2, 6.
        const Vec4 reach = glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
        return Around(TransformPoint(matrix, Center()), Vec3{reach});
    }
};

/// A half-line; `direction` has unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace Engine

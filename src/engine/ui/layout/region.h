#pragma once

#include "engine/core/geometry.h"

namespace Engine {

/// Points of a rectangle, as shares of its size from the bottom left.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
} // namespace Anchor

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Insets Sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }

    /// What they take from a width and a height.
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }

    bool operator==(const Insets&) const = default;
};

/// Where a rectangle lies in its parent's, with y up. The makers put the pivot in the middle.
struct Region {
    /// The corners of the part of the parent that the rectangle follows. Equal anchors give a fixed size.
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    /// The point of the rectangle that its transform stands on, turns about and scales from.
    Vec2 pivot = Anchor::kCenter;
    /// Of the pivot, from the matching point between the anchors.
    Vec2 position{0};
    /// Added to the distance between the anchors.
    Vec2 size{0};

    static Region Centered(Vec2 size, Vec2 offset = {}) { return {.position = offset, .size = size}; }
    /// Puts the rectangle's own `anchor` point `offset` away from the parent's.
    /// `At(Anchor::kTopRight, {-16, -16}, {72, 72})` sits in the corner with a margin of 16.
    static Region At(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Covers the parent, less the insets.
    static Region Fill(const Insets& insets = {});
    static Region Fill(float inset) { return Fill(Insets::All(inset)); }
    /// As wide as the parent less `sideInset` on either side, and placed in height as by `At`.
    static Region Band(Vec2 anchor, float offset, float height, float sideInset = 0);
    /// For a child of a layout group, which decides the rest.
    static Region Row(float height) { return Centered({0, height}); }

    /// The same rectangle around another pivot, which is also the point that stays put when its size changes.
    Region WithPivot(Vec2 newPivot) const;

    bool operator==(const Region&) const = default;
};

} // namespace Engine

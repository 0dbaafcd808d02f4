/*
 * Each maker starts from the pivot that makes its offset simple, then recentres it without moving
 * the rectangle.
 */
#include "engine/ui/layout/region.h"

namespace Engine {

Region Region::At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Region{anchor, anchor, anchor, offset, size}.WithPivot(Anchor::kCenter);
}

Region Region::Fill(const Insets& insets) {
    return Region{
        Anchor::kBottomLeft, Anchor::kTopRight, Anchor::kBottomLeft, {insets.left, insets.bottom}, -insets.Total()}
        .WithPivot(Anchor::kCenter);
}

Region Region::Band(Vec2 anchor, float offset, float height, float sideInset) {
    return Region{{0, anchor.y}, {1, anchor.y}, {0.5f, anchor.y}, {0, offset}, {-2 * sideInset, height}}.WithPivot(
        Anchor::kCenter);
}

Region Region::WithPivot(Vec2 newPivot) const {
    // A 72 by 72 region with pivot {1, 1} at {-16, -16} gets its centre at {-52, -52}.
    return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * size, size};
}

} // namespace Engine

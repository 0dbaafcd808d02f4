#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/layout/region.h"

namespace Engine {

/// Makes an object a UI element: a rectangle, anchored in the rectangle of its parent.
///
/// It sits beside the object's `Transform`, which stands on the pivot. So moving, turning and scaling the transform
/// work as on any object, and under an overlay canvas a world position is a point on the screen.
class RectTransform final : public Component {
public:
    Region GetRegion() const;
    void SetRegion(const Region& region);

    /// The pivot's distance from its anchor point.
    Vec2 AnchoredPosition() const { return Vec2{GetTransform().LocalPosition()} - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _size; }
    /// Keeps the anchors, and the pivot where it is.
    void SetSize(Vec2 size);
    /// The rectangle in its own coordinates, whose origin is the pivot.
    Rect LocalRect() const { return {-_region.pivot * _size, (1.0f - _region.pivot) * _size}; }

    /// The pixels that it covers; empty outside a canvas, and in the world without a camera.
    Rect ScreenRect() const { return ToScreen(LocalRect()); }
    Rect ToScreen(const Rect& local) const;
    /// Where a screen point meets its plane, in its own coordinates.
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    Signal<> onResized;
    /// A child element has come, gone, or changed its size.
    Signal<> onChildrenChanged;

    /// Tells the parent element that this one needs another place.
    void NotifyParent() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void FindParent();
    void Follow(Vec2 anchoredPosition);

    /// Its `position` is not kept: the transform holds that.
    Region _region;
    Ref<RectTransform> _parent;
    Vec2 _anchorPoint{0};
    Vec2 _size{0};
    Vec2 _followedPivot = Anchor::kCenter;
};

/// The object's rectangle, which is added when it has none.
RectTransform& RectOf(Object& object);

} // namespace Engine

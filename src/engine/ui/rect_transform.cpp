/*
 * Works out a rectangle's size and position from its region and its parent's rectangle, and
 * converts between its plane and the screen. Changes of region, size or parent pass through
 * `Follow`, which goes on to the children when the size or pivot changes and then signals
 * listeners and the parent. The current position lives in the transform, while anchors, pivot and
 * added size live in the region.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace Engine {

Region RectTransform::GetRegion() const {
    Region region = _region;
    // `SetAnchoredPosition` writes only to the transform, so the position stored in `_region` may
    // be out of date.
    region.position = AnchoredPosition();
    return region;
}

void RectTransform::SetRegion(const Region& region) {
    _region = region;
    FindParent();
    Follow(region.position);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition({_anchorPoint + position, transform.LocalPosition().z});
}

void RectTransform::SetSize(Vec2 size) {
    if (size != _size) {
        // The region holds what is added to the anchors' span, so only the difference goes in.
        // With a span of 400 and -40 added, going from 360 to 300 makes it -100.
        _region.size += size - _size;
        Follow(AnchoredPosition());
    }
}

Rect RectTransform::ToScreen(const Rect& local) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) {
        return {};
    }
    // Starts inside out, so that the first corner sets both ends.
    Rect covered{Vec2{HUGE_VALF}, Vec2{-HUGE_VALF}};
    // All four corners are needed, since a turned element may have its extremes at any of them.
    for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const std::optional<Vec2> point = canvas->WorldToScreen(GetTransform().TransformPoint({corner, 0}));
        if (!point) {
            return {};
        }
        covered = {glm::min(covered.min, *point), glm::max(covered.max, *point)};
    }
    return covered;
}

std::optional<Vec2> RectTransform::FromScreen(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const std::optional<Ray> ray = canvas ? canvas->ScreenToRay(screenPoint) : std::nullopt;
    const Transform& transform = GetTransform();
    // A scale of zero flattens the rectangle, and there is no way back from the world to a local
    // point.
    if (!ray || transform.WorldScale().x == 0 || transform.WorldScale().y == 0) {
        return std::nullopt;
    }
    const float approach = glm::dot(ray->direction, transform.Forward());
    // The ray runs parallel to the rectangle's plane, and the division below would be by zero.
    if (approach == 0) {
        return std::nullopt;
    }
    const float distance = glm::dot(transform.Position() - ray->origin, transform.Forward()) / approach;
    return Vec2{transform.InverseTransformPoint(ray->At(distance))};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = FromScreen(screenPoint);
    return local && LocalRect().Contains(*local);
}

void RectTransform::NotifyParent() const {
    if (_parent) {
        _parent->onChildrenChanged.Raise();
    }
}

void RectTransform::OnEnable() {
    OnParentChanged();
    NotifyParent();
}

void RectTransform::OnDisable() {
    NotifyParent();
}

void RectTransform::OnParentChanged() {
    FindParent();
    Follow(AnchoredPosition());
}

void RectTransform::FindParent() {
    const Ref<Transform> above = GetTransform().Parent();
    const Ref<RectTransform> parent = above ? above->GetComponent<RectTransform>() : nullptr;
    // The old parent hears that it lost a child and the new one that it gained one, so both can
    // arrange again.
    if (parent != _parent) {
        NotifyParent();
        _parent = parent;
        NotifyParent();
    }
}

// For a parent from -200 to 200, anchors 0 and 1, pivot 0.5 and an added size of -40, the span is
// 400, the size 360 and the anchor point 0.
void RectTransform::Follow(Vec2 anchoredPosition) {
    const Rect area = _parent ? _parent->LocalRect() : Rect{};
    const Vec2 span = (_region.anchorMax - _region.anchorMin) * area.Size();
    const Vec2 oldSize = std::exchange(_size, span + _region.size);
    const bool pivotMoved = std::exchange(_followedPivot, _region.pivot) != _region.pivot;
    // Has to be read before `_anchorPoint` is replaced, because the anchored position is counted
    // from that point.
    const Vec2 oldAnchored = AnchoredPosition();
    const Vec2 oldAnchorPoint =
        std::exchange(_anchorPoint, area.min + _region.anchorMin * area.Size() + _region.pivot * span);
    if (_anchorPoint != oldAnchorPoint || anchoredPosition != oldAnchored) {
        SetAnchoredPosition(anchoredPosition);
    }
    // Children depend on this rectangle's size and pivot, not on where it stands, so a mere move
    // ends here.
    if (_size == oldSize && !pivotMoved) {
        return;
    }
    // Children follow first, so that listeners to `onResized` find them already at their new
    // sizes.
    for (const Transform* child : GetTransform().Children()) {
        if (const auto rect = child->GetComponent<RectTransform>()) {
            rect->OnParentChanged();
        }
    }
    onResized.Raise();
    NotifyParent();
}

RectTransform& RectOf(Object& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect ? *rect : *object.AddComponent<RectTransform>();
}

} // namespace Engine

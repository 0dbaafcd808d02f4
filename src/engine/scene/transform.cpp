/*
 * Keeps a transform's local pose as the truth and its world pose as a cache that is worked out on
 * demand. A change marks the transform and everything below it stale and tells the watchers; the
 * next read recomputes the pose, parents first. A fresh transform therefore has only fresh
 * ancestors, and marking can stop at one that is already stale.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

bool IsFlat(float scale) {
    return std::abs(scale) < 1e-9f;
}

/// `value / scale`, or `whereFlat` along the axes that are scaled to nothing.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 whereFlat) {
    for (int axis = 0; axis < 3; ++axis) {
        // A value of 6 at scale 2 gives 3; at scale 0 the division has no answer, so the fallback
        // is taken.
        value[axis] = IsFlat(scale[axis]) ? whereFlat[axis] : value[axis] / scale[axis];
    }
    return value;
}

} // namespace

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position, _localPosition) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::normalize(Inverse(_parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != kZero) {
        SetRotation(LookRotation(direction, up));
    }
}

Ref<Transform> Transform::Parent() const {
    // A top-level object does have a parent inside, the scene's root, which is hidden from callers
    // here.
    return _parent && !_parent->GetObject()._rootOf ? _parent : nullptr;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform& target = parent ? *parent : GetObject().GetScene().Root().GetTransform();
    if (&target == _parent) {
        return;
    }
    // IsWithin also holds for the transform itself, so this refuses both itself and its
    // descendants as parent; a loop would make the walks up and down the hierarchy endless.
    if (!Id().IsAlive() || target.IsWithin(*this)) {
        throw std::invalid_argument(
            fmt::format("{} cannot go under {}", GetObject().Path(), target.GetObject().Path()));
    }
    // Read before relinking, since afterwards the pose would be computed from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Relink(&target);
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(position, rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the parent is
        // flat, the local scale is kept.
        SetLocalScale(Unscale(scale, target.WorldScale(), _localScale));
    }
    LifeCycle::Current().Reparented(GetObject());
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::string_view name = path.substr(0, path.find('/'));
    // "Body/Arm" splits into "Body" and "Arm". For a last name such as "Arm" the start is capped
    // at the length, so the rest is empty and the child returns itself.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (Transform* child : _children) {
        if (child->GetObject().Name() == name) {
            // Siblings may share a name, so a dead end moves on to the next one.
            if (const Ref<Transform> found = child->Find(rest)) {
                return found;
            }
        }
    }
    return {};
}

void Transform::Watch(ITransformWatcher& watcher) {
    _watchers.push_back(&watcher);
    // Clears the stale flag, without which the next change would go unreported.
    Refresh();
}

void Transform::Unwatch(ITransformWatcher& watcher) {
    std::erase(_watchers, &watcher);
}

void Transform::MarkStale() {
    _stale = true;
    for (ITransformWatcher* watcher : _watchers) {
        watcher->OnTransformMoved();
    }
    for (Transform* child : _children) {
        child->MarkMoved();
    }
}

void Transform::Recompute() const {
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // This call has to come first: it refreshes the parent, whose rotation and scale are then
        // read directly.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
        _worldScale *= _parent->_worldScale;
    }
    _stale = false;
}

void Transform::Relink(Transform* parent) {
    if (_parent) {
        std::erase(_parent->_children, this);
    }
    _parent = parent;
    if (_parent) {
        _parent->_children.push_back(this);
    }
    MarkMoved();
}

Vec3 Transform::ToLocal(Vec3 world, Vec3 whereFlat) const {
    // Every chain ends in a scene's root, which is hardly ever turned or scaled.
    if (!_parent && _localRotation == kNoRotation && _localScale == kOne) {
        return world - _localPosition;
    }
    // Undoes the ancestors' poses from the root down, then this one's: with position 10 and scale
    // 2, a 14 becomes (14 - 10) / 2 = 2.
    const Vec3 inParent = _parent ? _parent->ToLocal(world, kZero) : world;
    Vec3 local = Unscale(Inverse(_localRotation) * (inParent - _localPosition), _localScale, whereFlat);
    for (int axis = 0; axis < 3; ++axis) {
        // An ancestor's zero scale flattens the axis even if this scale is 1, and the subtraction
        // above would leave a meaningless offset there.
        if (IsFlat(WorldScale()[axis])) {
            local[axis] = whereFlat[axis];
        }
    }
    return local;
}

} // namespace Engine

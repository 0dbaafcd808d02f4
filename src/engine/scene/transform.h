#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Hears that a transform has moved in the world, so that nobody needs to poll the things that stand still.
class ITransformWatcher {
public:
    /// Called for the first change after the world pose was last read, in the middle of that change: only take a note.
    /// Read the pose later, which also arms the next call.
    virtual void OnTransformMoved() = 0;

protected:
    ~ITransformWatcher() = default;
};

/// What stays as it is when a transform changes parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in the hierarchy and in space. Every object has exactly one.
/// Operations without "Local" in their name work in world space. A scale of zero is ordinary.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position) { Set(_localPosition, position); }
    void SetLocalRotation(Quat rotation) { Set(_localRotation, rotation); }
    void SetLocalScale(Vec3 scale) { Set(_localScale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const {
        Refresh();
        return _worldRotation;
    }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here; exact unless a rotated child has an unevenly scaled parent.
    Vec3 WorldScale() const {
        Refresh();
        return _worldScale;
    }
    const Mat4& WorldMatrix() const {
        Refresh();
        return _worldMatrix;
    }
    /// Along an axis that a parent has scaled to zero, the local position stays as it is.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Does nothing when it stands on the point.
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 TransformPoint(Vec3 local) const { return Engine::TransformPoint(WorldMatrix(), local); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    /// Gives 0 along an axis that is scaled to zero.
    Vec3 InverseTransformPoint(Vec3 world) const { return ToLocal(world, kZero); }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    /// Empty at the top level of a scene.
    Ref<Transform> Parent() const;
    /// Becomes the last child of `parent`, or with an empty one goes to the top level of its scene.
    /// Throws when that would make a loop.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// Also true for the transform itself.
    bool IsWithin(const Transform& ancestor) const;

    /// The live list: copy it before a loop that adds or moves children.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Transform& Child(int index) const { return *_children.at(index); }
    /// The descendant at a path of names such as "Body/Arm"; the empty path is this transform.
    Ref<Transform> Find(std::string_view path);

    /// The watcher must leave before it is destroyed.
    void Watch(ITransformWatcher& watcher);
    void Unwatch(ITransformWatcher& watcher);

private:
    friend class LifeCycle;
    friend class Object;

    template <class T>
    void Set(T& field, const T& value) {
        if (field != value) {
            field = value;
            MarkMoved();
        }
    }
    void MarkMoved() {
        if (!_stale) {
            MarkStale();
        }
    }
    void Refresh() const {
        if (_stale) {
            Recompute();
        }
    }
    void MarkStale();
    void Recompute() const;
    /// Changes the hierarchy and nothing else.
    void Relink(Transform* parent);
    Vec3 ToLocal(Vec3 world, Vec3 whereFlat) const;

    /// When a transform is stale, so is everything below it.
    mutable bool _stale = true;
    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<ITransformWatcher*> _watchers;
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale;
};

} // namespace Engine

#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/physics/volume.h"
#include "engine/scene/object.h"

namespace Engine {

class RigidBody;

namespace Detail {
struct Shape;
}

/// Gives its object a volume that rays hit, and that either blocks bodies or, as a trigger, notices them.
/// It belongs to the nearest `RigidBody` on or above its object; without one it is scenery.
///
/// Two colliders make trigger calls when one is a trigger, one belongs to a body, and each is on a contact layer of the
/// other. The calls go to both colliders' objects and to their bodies' objects. A collider that is disabled, hidden or
/// destroyed sends no exit; one that is scaled to zero does. The object's layer is read when the collider is enabled
/// and when it moves.
class Collider : public Component, private ITransformWatcher {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }

    /// In the object's own space, like all sizes.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }

    /// The layers that it blocks or notices; all by default. Things that lie in heaps should leave out their own.
    LayerMask ContactLayers() const { return _contactLayers; }
    void SetContactLayers(LayerMask layers) { Change(_contactLayers, layers); }

    /// The body that it belonged to at the last physics step.
    Ref<RigidBody> Body() const;

    /// Also right for an inactive object.
    Volume WorldVolume() const;

protected:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        OnTransformMoved();
    }

private:
    friend class RigidBody;

    /// The kind and half size of the volume under a world scale that has no negative part.
    virtual Volume Form(Vec3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnParentChanged() final { FindBodyAgain(); }
    void OnTransformMoved() final;
    void FindBodyAgain();

    std::unique_ptr<Detail::Shape> _shape;
    Vec3 _center;
    LayerMask _contactLayers = kAllLayers;
    bool _isTrigger = false;
};

/// `floor.AddComponent<BoxCollider>(Vec3{40, 1, 30}, Vec3{0, -0.5f, 0})`
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : _size(size) { SetCenter(center); }

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

private:
    Volume Form(Vec3 scale) const override;

    Vec3 _size;
};

/// Stays round under an uneven scale, by taking the largest part of it.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : _radius(radius) { SetCenter(center); }

    void SetRadius(float radius) { Change(_radius, radius); }

private:
    Volume Form(Vec3 scale) const override;

    float _radius;
};

/// Runs along the object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero)
        : _radius(radius), _height(height) {
        SetCenter(center);
    }

private:
    Volume Form(Vec3 scale) const override;

    float _radius;
    float _height;
};

} // namespace Engine

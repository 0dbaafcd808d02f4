/*
 * Ties a collider to its shape in the physics world. Enabling adds the shape and watches the
 * transform, disabling undoes both, and changes in between only mark the shape stale. The shape is
 * null while the collider is disabled, so setters and questions must allow for that. Form gives
 * the size under a scale, and WorldVolume adds the place and rotation.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/detail/physics_world.h"

namespace Engine {

// Defined here because the unique_ptr member needs the complete Shape to destroy it.
Collider::Collider() = default;

Collider::~Collider() = default;

Ref<RigidBody> Collider::Body() const {
    return _shape && _shape->body ? &_shape->body->Owner() : nullptr;
}

Volume Collider::WorldVolume() const {
    const Transform& transform = GetTransform();
    Volume volume = Form(glm::abs(transform.WorldScale()));
    volume.center = transform.TransformPoint(_center);
    volume.rotation = transform.Rotation();
    return volume;
}

void Collider::OnEnable() {
    _shape = Detail::PhysicsWorld::Current().AddShape(*this);
    GetTransform().Watch(*this);
}

void Collider::OnDisable() {
    GetTransform().Unwatch(*this);
    Detail::PhysicsWorld::Current().Remove(*_shape);
    _shape.reset();
}

void Collider::OnTransformMoved() {
    if (_shape && !_shape->stale) {
        Detail::PhysicsWorld::Current().MarkStale(*_shape);
    }
}

void Collider::FindBodyAgain() {
    if (_shape) {
        _shape->orphaned = true;
        OnTransformMoved();
    }
}

Volume BoxCollider::Form(Vec3 scale) const {
    return {.kind = Volume::Kind::Box, .halfSize = glm::abs(_size) * scale / 2.f};
}

Volume SphereCollider::Form(Vec3 scale) const {
    return {.kind = Volume::Kind::Sphere, .halfSize = Vec3(std::abs(_radius) * std::max({scale.x, scale.y, scale.z}))};
}

Volume CapsuleCollider::Form(Vec3 scale) const {
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // Never lower than a ball: a radius of 0.5 with a height of 0.6 gives a half height of 0.5,
    // not 0.3.
    return {.kind = Volume::Kind::Capsule, .halfSize = {radius, std::max(radius, _height * scale.y / 2), radius}};
}

} // namespace Engine

/*
 * Passes a component's speed, moves and wake-ups on to its `Detail::Body` and the current physics
 * world. Velocities live in the Bullet body itself, and a setter that changes one wakes the body.
 * While enabled, the component watches its transform, so that a move made there has the world
 * examine the body.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_world.h"

namespace Engine {

using Detail::PhysicsWorld;

// Members are initialised in declaration order, so the body is made before `_kinematic` has a
// value, and its constructor must not read it.
RigidBody::RigidBody(Kind kind) : _body(std::make_unique<Detail::Body>(*this)), _kinematic(kind == Kind::Kinematic) {}

// Defined here because the `unique_ptr` needs the whole of `Detail::Body` to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic != _kinematic) {
        _kinematic = kinematic;
        _body->Reset();
        WakeUp();
    }
}

Vec3 RigidBody::Velocity() const {
    return Detail::FromBullet(_body->Rigid().getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Setting the speed that it already has leaves a resting body at rest.
    if (!_kinematic && velocity != Velocity()) {
        _body->Rigid().setLinearVelocity(Detail::ToBullet(velocity));
        WakeUp();
    }
}

Vec3 RigidBody::AngularVelocity() const {
    return Detail::FromBullet(_body->Rigid().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!_kinematic && velocity != AngularVelocity()) {
        _body->Rigid().setAngularVelocity(Detail::ToBullet(ClampLength(velocity, maxAngularVelocity)));
        WakeUp();
    }
}

void RigidBody::MovePosition(Vec3 position) {
    // A body that is out of the simulation is placed directly, without sliding along obstacles.
    if (!IsActiveAndEnabled()) {
        GetTransform().SetPosition(position);
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    if (_kinematic) {
        world.Move(*_body, position, GetTransform().Rotation());
        return;
    }
    // Speed left over from a push would carry it on in the same step, against the way that it is moved.
    _body->Rigid().setLinearVelocity({0, 0, 0});
    world.Move(*_body, world.Slide(*_body, position), GetTransform().Rotation());
}

void RigidBody::MoveRotation(Quat rotation) {
    PhysicsWorld::Current().Move(*_body, GetTransform().Position(), rotation);
}

bool RigidBody::IsResting() const {
    return _body->IsResting();
}

void RigidBody::WakeUp() {
    if (IsActiveAndEnabled()) {
        PhysicsWorld::Current().Wake(*_body);
    }
}

void RigidBody::OnEnable() {
    _body->Appear();
    WakeUp();
    GetTransform().Watch(*this);
    RegroupColliders();
}

void RigidBody::OnDisable() {
    // Unwatched first, so that no later move has the world examine a body that it has removed.
    GetTransform().Unwatch(*this);
    PhysicsWorld::Current().Remove(*_body);
    RegroupColliders();
}

void RigidBody::OnTransformMoved() {
    PhysicsWorld::Current().Examine(*_body);
}

void RigidBody::RegroupColliders() {
    // Colliders on and below the object may gain or lose this body as theirs, so each looks again.
    for (const Ref<Collider>& collider : GetObject().GetComponentsInChildren<Collider>()) {
        if (collider) {
            collider->FindBodyAgain();
        }
    }
}

} // namespace Engine

#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace Engine {

namespace Detail {
class Body;
class PhysicsWorld;
} // namespace Detail

/// The world axes along and about which a body may not move, as flags.
enum class RigidBodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezePosition = 7,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63,
};

constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidBodyConstraints operator&(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidBodyConstraints operator~(RigidBodyConstraints flags) {
    return static_cast<RigidBodyConstraints>(~static_cast<int>(flags)) & RigidBodyConstraints::FreezeAll;
}

/// Makes the colliders on and below its object one body, which triggers notice. A dynamic body falls and collides; a
/// kinematic one goes only where it is put, and pushes dynamic ones aside. Either may be moved by its transform.
///
/// A body that has come to rest costs nothing until it is moved, is given speed, or something near it moves; changes to
/// the fields below wait until then, or for `WakeUp`. A body never collides with one above or below it in the
/// hierarchy, and it collides by the layers of its first solid collider.
class RigidBody final : public Component, private ITransformWatcher {
public:
    enum class Kind { Dynamic, Kinematic };

    explicit RigidBody(Kind kind = Kind::Dynamic);
    ~RigidBody() override;

    float mass = 1;
    /// The rates, per second, at which it loses speed and spin.
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;
    /// In radians per second. Faster spin is cut down to this.
    float maxAngularVelocity = 7;
    bool useGravity = true;
    RigidBodyConstraints constraints = RigidBodyConstraints::None;
    /// Between steps the transform glides from the last step's pose to this one's, so that motion is smooth at any
    /// frame rate. `OnPhysicsStep` and the trigger calls always see the true pose.
    bool interpolate = true;

    bool IsKinematic() const { return _kinematic; }
    /// A change takes all speed away.
    void SetKinematic(bool kinematic);

    /// A kinematic body ignores the setters, and reports how it was moved in the last step.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// Moves it now, without giving it speed; meant for `OnPhysicsStep`. A dynamic body stops at scenery and kinematic
    /// bodies and slides along them. It also loses the speed that it had, so that in this step it goes only where it is
    /// moved and where a body that walks into it pushes it.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsResting() const;
    void WakeUp();

private:
    friend class Detail::PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformMoved() override;
    void RegroupColliders();

    std::unique_ptr<Detail::Body> _body;
    bool _kinematic;
};

} // namespace Engine

#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigid_body.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace Engine {

/// Ties the dynamic `RigidBody` of its object to another body, or to the world. The way the two stand at the joint's
/// first physics step is its rest pose. The fields may be changed at any time. A jointed body never comes to rest, and
/// hangs on its joint rather than following its parent.
class Joint : public Component {
public:
    /// Empty for the world. While the body is hidden, the joint holds nothing.
    Ref<RigidBody> connectedBody;
    /// Where the joint is, in this object's space.
    Vec3 anchor;
    /// The same point in the connected body's space. Worked out from the rest pose unless that is switched off.
    Vec3 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    /// The joint treats each body as if its mass were divided by its scale. A chain whose links are each made to seem
    /// lighter than the last is a steady one.
    float massScale = 1;
    float connectedMassScale = 1;

protected:
    /// The turn of this object away from the rest pose, in its own space.
    Quat Deflection() const;

private:
    friend class Detail::PhysicsWorld;

    /// The direction in this object's space that is the z axis of the frames.
    virtual Vec3 Axis() const { return kForward; }
    virtual std::unique_ptr<btTypedConstraint> Constrain(btRigidBody& body, const btTransform& frame,
                                                         btRigidBody& connected,
                                                         const btTransform& connectedFrame) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    Quat RelativeRotation() const;
    /// The constraint for the coming step. `connected` is null for the world.
    std::unique_ptr<btTypedConstraint> Prepare(Detail::Body& body, Detail::Body* connected, btRigidBody& ground);

    std::optional<Quat> _restRotation;
    const RigidBody* _restsOn = nullptr;
};

/// Holds two bodies together, with a little give.
class FixedJoint final : public Joint {
    std::unique_ptr<btTypedConstraint> Constrain(btRigidBody& body, const btTransform& frame, btRigidBody& connected,
                                                 const btTransform& connectedFrame) const override;
};

struct JointMotor {
    /// In degrees per second.
    float targetVelocity = 0;
    /// The most torque that it applies.
    float force = 0;
    /// Only ever speeds the joint up, and never brakes it.
    bool freeSpin = false;
};

struct JointLimits {
    /// In degrees from the rest pose.
    float min = 0;
    float max = 0;
    float bounciness = 0;
    /// A limit that is hit at fewer degrees per second gives no bounce.
    float bounceMinVelocity = 0;
};

/// Lets a body turn about one axis only.
class HingeJoint final : public Joint {
public:
    /// In this object's space.
    Vec3 axis = kRight;
    bool useMotor = false;
    JointMotor motor;
    bool useLimits = false;
    JointLimits limits;

    /// Degrees about the axis from the rest pose, in -180..180.
    float Angle() const;

private:
    Vec3 Axis() const override { return Normalized(axis); }
    std::unique_ptr<btTypedConstraint> Constrain(btRigidBody& body, const btTransform& frame, btRigidBody& connected,
                                                 const btTransform& connectedFrame) const override;
};

} // namespace Engine

/*
 * Builds the Bullet constraint that holds a jointed body for a step. `Prepare` records the rest
 * pose when there is none yet or the connected body has changed, places one frame in each body so
 * that the two coincide at rest, and leaves the kind of constraint to `Constrain`. The hinge adds
 * its limits and motor there, from the speed at that moment.
 */
#include "engine/physics/joint.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_world.h"

namespace Engine {
namespace {

/// Chains of light bodies need more passes of the solver than contacts do.
constexpr int kJointIterations = 30;
constexpr float kLimitSoftness = 0.9f;
constexpr float kLimitBias = 0.3f;

} // namespace

void Joint::OnEnable() {
    Detail::PhysicsWorld::Current().Add(*this);
}

void Joint::OnDisable() {
    Detail::PhysicsWorld::Current().Remove(*this);
}

Quat Joint::RelativeRotation() const {
    const Quat base = connectedBody ? connectedBody->GetTransform().Rotation() : kNoRotation;
    return Inverse(base) * GetTransform().Rotation();
}

// Before the first `Prepare` there is no rest pose, so a hinge reads 0 degrees.
Quat Joint::Deflection() const {
    return _restRotation ? Inverse(*_restRotation) * RelativeRotation() : kNoRotation;
}

std::unique_ptr<btTypedConstraint> Joint::Prepare(Detail::Body& body, Detail::Body* connected, btRigidBody& ground) {
    if (!_restRotation || _restsOn != connectedBody.Get()) {
        _restRotation = RelativeRotation();
        _restsOn = connectedBody.Get();
        if (autoConfigureConnectedAnchor) {
            const Vec3 point = GetTransform().TransformPoint(anchor);
            connectedAnchor = connected ? connectedBody->GetTransform().InverseTransformPoint(point) : point;
        }
    }
    // Turns the frame's z axis, about which Bullet's hinge rotates, onto the joint's axis.
    const Quat turn = FromToRotation(kForward, Axis());
    const Vec3 connectedPoint = connected ? connected->FromCenterOfMass(connectedAnchor) : connectedAnchor;
    // The rest rotation leads from this object's space to the connected one, so at rest both
    // frames point the same way.
    auto constraint =
        Constrain(body.Rigid(), Detail::ToBullet(body.FromCenterOfMass(anchor), turn),
                  connected ? connected->Rigid() : ground, Detail::ToBullet(connectedPoint, *_restRotation * turn));
    constraint->setOverrideNumSolverIterations(kJointIterations);
    return constraint;
}

std::unique_ptr<btTypedConstraint> FixedJoint::Constrain(btRigidBody& body, const btTransform& frame,
                                                         btRigidBody& connected,
                                                         const btTransform& connectedFrame) const {
    return std::make_unique<btFixedConstraint>(body, connected, frame, connectedFrame);
}

float HingeJoint::Angle() const {
    const Quat turn = Deflection();
    // A quarter turn gives atan2(0.71, 0.71), which is 45 degrees, doubled to 90. The negated
    // quaternion means the same turn but gives -270, which `DeltaAngle` wraps to 90.
    return DeltaAngle(0, 2 * std::atan2(glm::dot(Vec3(turn.x, turn.y, turn.z), Axis()), turn.w) * kRadToDeg);
}

std::unique_ptr<btTypedConstraint> HingeJoint::Constrain(btRigidBody& body, const btTransform& frame,
                                                         btRigidBody& connected,
                                                         const btTransform& connectedFrame) const {
    auto hinge = std::make_unique<btHingeConstraint>(body, connected, frame, connectedFrame);
    const Vec3 spin = Detail::FromBullet(body.getAngularVelocity() - connected.getAngularVelocity());
    const float speed = glm::dot(spin, GetTransform().TransformDirection(Axis())) * kRadToDeg;
    if (useLimits) {
        const float bounce = std::abs(speed) >= limits.bounceMinVelocity ? limits.bounciness : 0;
        // The two are put in order because Bullet takes a lower limit above the upper one to mean
        // no limit.
        hinge->setLimit(std::min(limits.min, limits.max) * kDegToRad, std::max(limits.min, limits.max) * kDegToRad,
                        kLimitSoftness, kLimitBias, bounce);
    }
    // With a target of 90, a speed of 120 gives -30 * 90, so the motor would brake; a speed of 30
    // gives 60 * 90, so it drives. A target of 0 counts as braking.
    const bool wouldBrake = (motor.targetVelocity - speed) * motor.targetVelocity <= 0;
    if (useMotor && !(motor.freeSpin && wouldBrake)) {
        // Bullet wants the largest impulse per step, hence force times step length.
        hinge->enableAngularMotor(true, motor.targetVelocity * kDegToRad, motor.force * Time::kPhysicsStep);
    }
    return hinge;
}

} // namespace Engine

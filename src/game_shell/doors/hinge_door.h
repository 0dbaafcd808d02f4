#pragma once

#include "engine/physics/joint.h"
#include "game_shell/prelude.h"

namespace Game {

/// Swings the door on its object's hinge shut again, the faster the wider it was pushed open. The hinge's motor must be
/// in use.
class HingeDoor final : public Component {
private:
    void OnStart() override {
        _hingeJoint = GetComponent<HingeJoint>();
        _jointMotor = _hingeJoint->motor;
    }

    void OnPhysicsStep() override {
        _jointMotor.targetVelocity = -_hingeJoint->Angle();
        _hingeJoint->motor = _jointMotor;
    }

    Ref<HingeJoint> _hingeJoint;
    JointMotor _jointMotor;
};

} // namespace Game

#pragma once

#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Engine {
class NavAgent;
class RigidBody;
} // namespace Engine

namespace Game::Orchidia {

class CharacterAnimationControl;
class Player;

/// Walks its object with the joystick: each physics step for `MovementType::Physical`, otherwise each frame.
/// The object has a rigid body, and for `MovementType::Navmesh` a navigation agent too.
class CharacterMovement : public Component {
public:
    Ref<CharacterAnimationControl> characterAnimationControl;
    Signal<MovementState> onMovementStateChange;
    MovementType movementType = MovementType::None;
    /// Units per second.
    float speed = 0;

    /// The joystick's direction on the floor.
    static Vec3 GetJoystickInput();

    bool IgnoreMovement() const { return _ignoreMovement; }
    /// Freezes the character, or lets it go again.
    void SetIgnoreMovement(bool ignore);

    void MoveAndRotate();
    /// Moves one step at full speed, however far the joystick is pushed.
    void MoveWith(Vec3 input);
    void RotateWith(Vec3 input);
    void UpdateStatus(MovementState state);
    void AnimateCharacterWith();

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void Halt() const;
    bool HasWork() const;

    MovementState _movementState = MovementState::Idle;
    Ref<RigidBody> _rb;
    Ref<NavAgent> _navMeshAgent;
    Ref<Player> _player;
    /// Degrees per second.
    float _maxDegreeDelta = 720;
    bool _ignoreMovement = false;
};

} // namespace Game::Orchidia

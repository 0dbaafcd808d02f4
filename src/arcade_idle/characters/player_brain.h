#pragma once

#include "arcade_idle/characters/character_brain_base.h"

namespace Engine {
class NavAgent;
class RigidBody;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

/// Moves the player by the joystick, at the speed of its record.
class PlayerBrain final : public CharacterBrainBase {
public:
    /// `Rigidbody` moves in the physics steps, the others each frame.
    enum class MovementType { Rigidbody, Translate, NavmeshAgent };

    MovementType movementType = MovementType::Rigidbody;
    /// From the start on, the record's speed and the game's turn rate in degrees per second.
    float forwardSpeed = 5;
    float maxDegreeDelta = 720;
    /// Scales the speed of the animation.
    float speedMultiplier = 1.05f;
    /// Whether "up" on the joystick is away from the main camera, rather than along z.
    bool moveRelativelyCamera = true;
    /// Whether any deflection gives full speed.
    bool isDirectMovement = false;
    bool canMove = true;

    /// Raised when a player has started.
    static Signal<>& OnPlayerReady();
    /// The joystick's deflection, laid on the ground.
    static Vec3 GetJoystickInput();

    /// Added when the object has none.
    Ref<NavAgent> NavMeshAgent();
    /// Rises to the height `power`.
    void Jump(float power) const;

    void OnCharacterLevelUpgrade(const std::any& obj) override;
    void InitProperties() override;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

private:
    void Drive();
    void Move(Vec3 direction, float magnitude);
    void Rotate(Vec3 direction) const;
    void Animate(float magnitude);

    Ref<RigidBody> _rigidbody;
    Ref<NavAgent> _navMeshAgent;
};

} // namespace VeskStudio::ArcadeIdleSystem

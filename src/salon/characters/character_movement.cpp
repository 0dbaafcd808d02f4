/*
 * Moves and turns a character by the joystick, and tells the animation and the listeners when it
 * starts or stops. Depending on the movement type, the input is read on each update or on each
 * physics step. Changes of state pass through `UpdateStatus`, except in `SetIgnoreMovement`, which
 * sets the state itself and therefore also halts, animates and raises the signal. `OnStart`
 * fetches the components that the rest relies on.
 */
#include "salon/characters/character_movement.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "framework/managers/input_manager.h"
#include "framework/settings/game_settings.h"
#include "salon/characters/character_animation_control.h"
#include "salon/characters/player.h"
#include "salon/core/map_management.h"
#include "salon/tutorials/tutorial_manager.h"

namespace Game::Orchidia {
namespace {

constexpr float kSlowestRun = 0.01f;

} // namespace

Vec3 CharacterMovement::GetJoystickInput() {
    const Ref<Joystick> joystick = InputManager::Instance()->joystick;
    return joystick ? Vec3{joystick->Horizontal(), 0, joystick->Vertical()} : kZero;
}

void CharacterMovement::SetIgnoreMovement(bool ignore) {
    _ignoreMovement = ignore;
    // Running is assumed on release. If the joystick is at rest, the next `MoveAndRotate` finds a
    // difference and goes to `Idle` in the usual way.
    _movementState = ignore ? MovementState::Idle : MovementState::Running;
    Halt();
    // A player at work keeps the current animation until the tutorial is completed.
    if (!HasWork() || MapManagement::Instance()->tutorialManager->TutorialCompleted()) {
        AnimateCharacterWith();
    }
    // With the joystick held no change follows, and zones would take the runner for someone who stands.
    if (!ignore) {
        onMovementStateChange.Raise(_movementState);
    }
}

void CharacterMovement::MoveAndRotate() {
    if (const Vec3 input = GetJoystickInput(); input != kZero) {
        MoveWith(input);
        RotateWith(input);
    } else {
        UpdateStatus(MovementState::Idle);
    }
}

void CharacterMovement::MoveWith(Vec3 input) {
    // Only the direction of the input counts, so a slight tilt moves at full speed. A speed of 5
    // over 0.02 seconds makes a step of 0.1.
    const Vec3 velocity = Normalized(input) * speed;
    const Vec3 next = GetTransform().Position() + velocity * Time::Delta();
    switch (movementType) {
        case MovementType::Physical: _rb->MovePosition(next); break;
        case MovementType::Translate: GetTransform().SetPosition(next); break;
        case MovementType::Navmesh: _navMeshAgent->SetDestination(next); break;
        case MovementType::None: break;
    }
    // With a speed of 0.01 or less the character counts as standing, even while the joystick is
    // held.
    UpdateStatus(Length(velocity) > kSlowestRun ? MovementState::Running : MovementState::Idle);
}

void CharacterMovement::RotateWith(Vec3 input) {
    // An input too short to normalise gives no direction to look in.
    if (Normalized(input) == kZero) {
        return;
    }
    // Limits the turn by time: 720 degrees a second over 0.02 seconds allows 14.4 degrees.
    const Quat rotation =
        RotateTowards(GetTransform().Rotation(), LookRotation(input), _maxDegreeDelta * Time::Delta());
    if (movementType == MovementType::Physical) {
        // Spin left over from contacts would otherwise add to the rotation set here.
        _rb->SetAngularVelocity(kZero);
        _rb->MoveRotation(rotation);
    } else {
        GetTransform().SetRotation(rotation);
    }
}

void CharacterMovement::UpdateStatus(MovementState state) {
    // Called for each step of movement, so without this test the animation would restart and
    // listeners would be told each time.
    if (state == _movementState) {
        return;
    }
    _movementState = state;
    AnimateCharacterWith();
    if (state == MovementState::Idle) {
        Halt();
    }
    onMovementStateChange.Raise(state);
}

void CharacterMovement::AnimateCharacterWith() {
    if (_movementState == MovementState::Running) {
        characterAnimationControl->Walking();
    } else if (HasWork()) {
        _player->TurnCare();
    } else {
        characterAnimationControl->Idle();
    }
}

void CharacterMovement::OnStart() {
    _maxDegreeDelta = GameSettings::Current().thirdPersonMaxDegreeDelta;
    _rb = GetComponent<RigidBody>();
    _player = GetComponent<Player>();
    _navMeshAgent = GetComponent<NavAgent>();
}

void CharacterMovement::OnUpdate() {
    if (!_ignoreMovement && (movementType == MovementType::Translate || movementType == MovementType::Navmesh)) {
        MoveAndRotate();
    }
}

void CharacterMovement::OnPhysicsStep() {
    // Rigid bodies are moved in step with the physics, the other types with the frame. `None`
    // matches neither test and stays put.
    if (!_ignoreMovement && movementType == MovementType::Physical) {
        MoveAndRotate();
    }
}

void CharacterMovement::Halt() const {
    _rb->SetVelocity(kZero);
    _rb->SetAngularVelocity(kZero);
}

bool CharacterMovement::HasWork() const {
    // Characters without a `Player` component never count as working here.
    return _player && _player->InWorkProcess();
}

} // namespace Game::Orchidia

/*
 * Turns the joystick into movement, rotation and animation. `OnStart()` readies the body, the
 * record and the joystick; after that either the physics step or the frame update calls `Drive()`,
 * depending on `movementType`, so a player is not driven twice. `Drive()` splits the input into a
 * direction and a magnitude, which the movement, the turn and the animation then share.
 */
#include "arcade_idle/characters/player_brain.h"

#include "engine/camera/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "framework/managers/input_manager.h"
#include "framework/settings/game_settings.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kJumpSeconds = 0.45f;
/// The gain in movement speed at which the animation runs twice as fast.
constexpr float kSpeedGainToDoubleAnimation = 10;
constexpr float kDirectDeadZone = 0.01f;
constexpr float kMagnitudeDampSeconds = 0.05f;

struct PlayerEvents {
    Signal<> onReady;
};

} // namespace

Signal<>& PlayerBrain::OnPlayerReady() {
    return App::Current().Get<PlayerEvents>().onReady;
}

Vec3 PlayerBrain::GetJoystickInput() {
    const auto joystick = InputManager::Instance()->joystick;
    return joystick ? Vec3{joystick->Horizontal(), 0, joystick->Vertical()} : kZero;
}

Ref<NavAgent> PlayerBrain::NavMeshAgent() {
    if (!_navMeshAgent) {
        const auto own = GetComponent<NavAgent>();
        _navMeshAgent = own ? own : GetObject().AddComponent<NavAgent>();
    }
    return _navMeshAgent;
}

void PlayerBrain::OnStart() {
    maxDegreeDelta = GameSettings::Current().thirdPersonMaxDegreeDelta;
    _rigidbody = GetComponent<RigidBody>();
    InitProperties();
    InputManager::Instance()->SetJoystickActive(true);
    // Raised last, so that listeners find the speed set and the joystick active.
    OnPlayerReady().Raise();
}

void PlayerBrain::InitProperties() {
    CharacterBrainBase::InitProperties();
    // The gain is counted from the item's configured speed. A record at 10 and an item at 5 give 5
    // / 10 + 1 = 1.5, times the default multiplier of 1.05 = 1.575. Without a record the gain is
    // 0.
    const float gain = PersistData() ? PersistData()->movementSpeed - characterItem->movementSpeed : 0;
    forwardSpeed = PersistData() ? PersistData()->movementSpeed : forwardSpeed;
    GetCharacterAnimator()->SetFloat("SpeedMultiplier", speedMultiplier * (gain / kSpeedGainToDoubleAnimation + 1));
}

void PlayerBrain::OnCharacterLevelUpgrade(const std::any& obj) {
    if (IsAboutCharacter(obj, PersistData().get())) {
        InitProperties();
    }
}

void PlayerBrain::Jump(float power) const {
    MoveYTo(GetTransform(), power, kJumpSeconds);
}

void PlayerBrain::OnPhysicsStep() {
    if (movementType == MovementType::Rigidbody) {
        Drive();
    }
}

void PlayerBrain::OnUpdate() {
    if (movementType != MovementType::Rigidbody) {
        Drive();
    }
}

void PlayerBrain::Drive() {
    if (!canMove) {
        return;
    }
    const Vec3 input = GetJoystickInput();
    // A stick pushed to (1, 1) has a length of about 1.41; the cap keeps diagonals from being
    // faster.
    const float magnitude = std::min(Length(input), 1.f);
    const auto camera = moveRelativelyCamera ? Camera::Main() : nullptr;
    // Flattened before it is normalized, so that the camera's tilt does not shorten the step.
    // Without a main camera the input counts along the world's axes.
    const Vec3 direction = Normalized(camera ? Flat(camera->GetTransform().TransformDirection(input)) : input);
    // A released stick gives no direction to look in, so the character keeps its rotation.
    // `Animate()` still runs, to bring "Magnitude" back to 0.
    if (direction != kZero) {
        Move(direction, magnitude);
        Rotate(direction);
    }
    Animate(magnitude);
}

void PlayerBrain::Move(Vec3 direction, float magnitude) {
    const float speed = isDirectMovement ? forwardSpeed : forwardSpeed * magnitude;
    const Vec3 step = direction * speed * Time::Delta();
    switch (movementType) {
        case MovementType::Rigidbody: _rigidbody->MovePosition(GetTransform().Position() + step); break;
        case MovementType::Translate: GetTransform().Translate(step); break;
        case MovementType::NavmeshAgent: NavMeshAgent()->Move(step); break;
    }
}

void PlayerBrain::Rotate(Vec3 direction) const {
    // At 720 degrees per second, a step of 0.02 seconds turns by 14.4 degrees at most.
    const Quat rotation =
        RotateTowards(GetTransform().Rotation(), LookRotation(direction), maxDegreeDelta * Time::Delta());
    if (movementType == MovementType::Rigidbody) {
        // Spin left by a collision would otherwise keep turning the body besides this rotation.
        _rigidbody->SetAngularVelocity(kZero);
        _rigidbody->MoveRotation(rotation);
    } else {
        GetTransform().SetRotation(rotation);
    }
}

void PlayerBrain::Animate(float magnitude) {
    if (isDirectMovement) {
        // The animation is all or nothing here, like the speed: 0.3 becomes 1, and 0.005 becomes
        // 0.
        magnitude = magnitude >= kDirectDeadZone ? 1 : 0;
    }
    GetCharacterAnimator()->SetFloat("Magnitude", magnitude, kMagnitudeDampSeconds, Time::Delta());
}

} // namespace VeskStudio::ArcadeIdleSystem

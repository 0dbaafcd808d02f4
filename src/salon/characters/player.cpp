/*
 * Joins the avatar's movement, stack, work bar, sounds and animation. `_assignedWork` is the state
 * most of it turns on: `AssignWork` sets it, `PutWorkAway` clears it, and `WorkedMachine` derives
 * from it whether the work is a care or a registration. Work ends either through the filled bar,
 * which calls `WorkCompleted`, or through `StopWorking`. Separately, a subscribed zone is told
 * once when the avatar comes to rest.
 */
#include "salon/characters/player.h"

#include "engine/navigation/nav_agent.h"
#include "engine/tween/tweens.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/input_manager.h"
#include "framework/managers/sound_manager.h"
#include "salon/camera/camera_manager.h"
#include "salon/care/care_machine.h"
#include "salon/characters/character_animation_control.h"
#include "salon/characters/character_upgrade.h"
#include "salon/characters/player_customization.h"
#include "salon/characters/stack.h"
#include "salon/characters/work_bar.h"
#include "salon/core/care_canvas.h"
#include "salon/reception/reception.h"
#include "salon/zones/work_zone.h"

namespace Game::Orchidia {

void Player::SetStats(MovementType newMovementType, float movementSpeed, int capacity, float workSpeed) {
    movementType = newMovementType;
    speed = movementSpeed;
    stack->SetCapacity(capacity);
    if (const auto agent = GetComponent<NavAgent>()) {
        agent->speed = movementSpeed;
    }
    _workSpeedUpgrade = workSpeed;
    // Uses the transport status last reported by the stack, so the animation speed fits whether
    // something is being carried.
    characterAnimationControl->UpgradedCharacterSpeed(_transportStatus, characterUpgrade->SpeedLevel());
}

void Player::AssignWork(Ref<Work> work, float workDuration, float remainingDuration, bool upgradable) {
    if (_assignedWork) {
        return;
    }
    // Set before `WorkedMachine` is asked, which reads it to choose between the care and the
    // reception branch.
    _assignedWork = work;
    if (const Ref<CareMachine> machine = WorkedMachine()) {
        customization->ActivateGadget(machine->careType);
        characterAnimationControl->CareAnimate(EnumName(machine->careType));
        careCanvas->SetCare(machine->careType);
        _targetWorkFillImage = careFillImage;
        SoundManager::Instance()->CareStart(machine->areaItem->areaInProcessClip);
    } else {
        careCanvas->SetCare();
        _targetWorkFillImage = receptionFillImage;
    }
    // The work speed comes off both durations. With 2, a work of 10 seconds with 5 left becomes 8
    // with 3 left, so the bar starts at 0.625. Work that is not upgradable keeps its full length.
    const float workSpeed = upgradable ? _workSpeedUpgrade : 0;
    StartWorkBar(workBarTransform, _targetWorkFillImage, Shortened(workDuration, workSpeed),
                 Shortened(remainingDuration, workSpeed))
        .Then(this, &Player::WorkCompleted);
}

void Player::WorkCompleted() {
    if (const Ref<CareMachine> machine = WorkedMachine()) {
        SoundManager::Instance()->PlaySound(machine->areaItem->GetAreaCompletedClip());
        SoundManager::Instance()->CarePause();
    }
    // The work is told while it is still assigned, so `InWorkProcess` is true during this call.
    // `PutWorkAway` must come last, because it drops the reference.
    _assignedWork->WorkCompleted();
    characterAnimationControl->CompletedCare();
    PutWorkAway();
}

void Player::StopWorking() {
    // Ends the filling, whose completion would otherwise call `WorkCompleted` for work that has
    // been abandoned. The work itself is not notified here.
    KillTweens(_targetWorkFillImage);
    PutWorkAway();
    SoundManager::Instance()->CarePause();
}

bool Player::HandsFull() const {
    return stack->GetResourceItemAmount() > 0;
}

void Player::Subscribe(Ref<InteractionZone> interactionZone) {
    _interactionZone = interactionZone;
    _activateMovementStateListener = true;
}

void Player::Unsubscribe() {
    _interactionZone = nullptr;
    _activateMovementStateListener = false;
}

void Player::Snap(Ref<Transform> snapPoint, float snapSensitivity) {
    // An earlier snap that is still running would pull the transform towards its own point at the
    // same time.
    KillTweens(GetTransform());
    MoveTo(GetTransform(), snapPoint->Position(), snapSensitivity).With(Ease::Linear);
    RotateTo(GetTransform(), snapPoint->Rotation(), snapSensitivity).With(Ease::Linear);
    FeedbackManager::Instance()->GenerateHaptic(HapticType::SoftImpact);
}

void Player::MovementStateChange(MovementState state) {
    _movementState = state;
    // The exchange runs only on `Idle`, so walking leaves the listener armed. The first stop
    // disarms it, and later stops do nothing until `Subscribe` is called again.
    if (state == MovementState::Idle && std::exchange(_activateMovementStateListener, false) && _interactionZone) {
        _interactionZone->SnapperReleaseMovement();
    }
}

void Player::OnStackStatusChange(TransportStatus status) {
    // Kept for `SetStats`, which needs it when the speed changes between two reports.
    _transportStatus = status;
    characterAnimationControl->TransportStatusChange(_movementState, status, characterUpgrade->SpeedLevel());
}

void Player::TurnCare() {
    Ref<WorkZone> zone;
    if (const Ref<CareMachine> machine = WorkedMachine()) {
        characterAnimationControl->CareAnimate(EnumName(machine->careType));
        zone = machine->workZone;
    } else {
        characterAnimationControl->Idle();
        if (_assignedWork) {
            // Work that is not at a machine must be at a `Reception`, as the result of the cast is
            // used directly.
            zone = _assignedWork->GetWorkArea().As<Reception>()->workZone;
        }
    }
    if (zone) {
        Snap(zone->dropPoint, zone->snapSensitivity);
    }
}

void Player::OnStart() {
    CharacterMovement::OnStart();
    InputManager::Instance()->SetJoystickActive(true);
    CameraManager::OnCameraTransitionStateChange().Connect(this, &Player::CameraTransitionStateChange);
}

void Player::OnDestroy() {
    // The loop belongs to the sound manager, which outlives the level.
    if (const Ref<SoundManager> sounds = SoundManager::ExistingInstance();
        sounds && _assignedWork && sounds->careLoopSource) {
        sounds->CarePause();
    }
}

Ref<CareMachine> Player::WorkedMachine() const {
    return _assignedWork ? _assignedWork->GetWorkArea().As<CareMachine>() : nullptr;
}

void Player::PutWorkAway() {
    // Makes `InWorkProcess` false and lets `AssignWork` accept the next work.
    _assignedWork = nullptr;
    customization->DisableGadget();
    HideWorkBar(workBarTransform);
}

} // namespace Game::Orchidia

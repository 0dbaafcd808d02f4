#pragma once

#include "salon/characters/character_movement.h"
#include "salon/core/character.h"
#include "salon/core/snapper.h"

namespace Engine {
class Image;
}

namespace Game::Orchidia {

class CareCanvas;
class CareMachine;
class CharacterUpgrade;
class CurrencyTransfer;
class PlayerCustomization;

/// The player's avatar: it carries, pays, and works the reception and the machines by standing in their zones.
class Player final : public CharacterMovement, public ICharacter, public ISnapper {
public:
    Ref<CurrencyTransfer> currencyTransfer;
    Ref<Stack> stack;
    Ref<PlayerCustomization> customization;
    Ref<CharacterUpgrade> characterUpgrade;
    Ref<CareCanvas> careCanvas;
    Ref<Transform> workBarTransform;
    Ref<Image> careFillImage;
    Ref<Image> receptionFillImage;

    void SetStats(MovementType newMovementType, float movementSpeed, int capacity, float workSpeed) override;
    Ref<Stack> GetStack() const override { return stack; }
    CharacterType GetCharacterType() const override { return CharacterType::Player; }
    void AssignWork(Ref<Work> work, float workDuration, float remainingDuration, bool upgradable) override;
    void WorkCompleted() override;
    void StopWorking() override;
    bool InWorkProcess() const override { return static_cast<bool>(_assignedWork); }
    bool HandsFull() const override;
    void ReleaseResourceItem() override {}
    void TakeResourceItem() override {}

    void Subscribe(Ref<InteractionZone> interactionZone) override;
    void Unsubscribe() override;
    void Snap(Ref<Transform> snapPoint, float snapSensitivity) override;
    Object& SceneObject() const override { return GetObject(); }
    MovementState GetMovementState() const override { return _movementState; }

    /// The avatar stands still while another camera is shown.
    void CameraTransitionStateChange(bool ignore) { SetIgnoreMovement(ignore); }
    /// For `onMovementStateChange`.
    void MovementStateChange(MovementState state);
    /// For the stack's `onStatusChange`.
    void OnStackStatusChange(TransportStatus status);
    /// Turns back to the work in hand.
    void TurnCare();
    Ref<CharacterUpgrade> GetCharacterUpgrade() const { return characterUpgrade; }

private:
    void OnStart() override;
    void OnDestroy() override;

    /// Empty without work, and at the reception.
    Ref<CareMachine> WorkedMachine() const;
    void PutWorkAway();

    float _workSpeedUpgrade = 0;
    Ref<InteractionZone> _interactionZone;
    bool _activateMovementStateListener = false;
    Ref<Work> _assignedWork;
    MovementState _movementState = MovementState::Idle;
    TransportStatus _transportStatus = TransportStatus::Empty;
    Ref<Image> _targetWorkFillImage;
};

} // namespace Game::Orchidia

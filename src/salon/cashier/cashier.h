/*
 * Declares a character with a single task, driven by a state machine that advances on each update.
 * She shares `ICharacter` with those who carry things and have stats, but has neither a stack nor
 * upgrades, so those calls do nothing or give a fixed answer. Work comes in through `AssignWork`
 * and ends in `WorkCompleted`, which the work bar calls.
 */
#pragma once

#include "engine/state_machine/state_machine.h"
#include "salon/cashier/cashier_router.h"
#include "salon/core/character.h"

namespace Engine {
class Image;
class NavAgent;
} // namespace Engine

namespace Game::Orchidia {

class CharacterAnimationControl;

/// Once hired, walks to the reception and registers every customer from then on.
class Cashier final : public Component, public ICharacter {
public:
    Ref<NavAgent> agent;
    Ref<CharacterAnimationControl> animationControl;
    Ref<CashierRouter> router;
    Ref<Transform> workBarTransform;
    Ref<Image> careFillImage;

    void GoToReception();
    // Dereferences the active state, so it needs the state machine that `OnCreate` starts.
    CashierState GetState() const { return *_cashierFsm.ActiveState(); }

    void SetStats(MovementType, float, int, float) override {}
    Ref<Stack> GetStack() const override { return {}; }
    CharacterType GetCharacterType() const override { return CharacterType::Worker; }
    void AssignWork(Ref<Work> work, float workDuration, float remainingDuration, bool upgradable) override;
    void WorkCompleted() override;
    void StopWorking() override {}
    bool InWorkProcess() const override { return static_cast<bool>(_assignedWork); }
    bool HandsFull() const override { return false; }
    void ReleaseResourceItem() override {}
    void TakeResourceItem() override {}

private:
    void OnCreate() override;
    void OnUpdate() override { _cashierFsm.OnLogic(); }

    void IdleEnter();
    void WalkingEnter();
    void RegisterEnter();

    StateMachine<CashierState> _cashierFsm;
    // Set from `AssignWork` until the work has been completed. It is what `InWorkProcess` reports
    // and what bars a second assignment.
    Ref<Work> _assignedWork;
    /// It has been sent to the reception and has not arrived yet.
    bool _reTargeted = false;
};

} // namespace Game::Orchidia

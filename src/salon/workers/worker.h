#pragma once

#include "engine/state_machine/state_machine.h"
#include "engine/tween/tween.h"
#include "salon/core/character.h"
#include "salon/core/work_area.h"
#include "salon/workers/worker_router.h"

namespace Engine {
class Image;
class NavAgent;
} // namespace Engine

namespace Game::Orchidia {

class CareCanvas;
class CharacterAnimationControl;
class CharacterUpgrade;
class PlayerCustomization;
class Storage;

/// Gives cares in the player's place. For a self-care machine it fetches an item from the truck, and what it still
/// carries it drops in the trash before its next task.
class Worker final : public Component, public ICharacter {
public:
    Ref<CharacterAnimationControl> animationControl;
    Ref<PlayerCustomization> customization;
    Ref<CharacterUpgrade> characterUpgrade;
    Ref<Stack> stack;
    Ref<CareCanvas> careCanvas;
    Ref<Transform> workBarTransform;
    Ref<Image> careFillImage;
    Ref<NavAgent> agent;
    Ref<WorkerRouter> router;
    /// Where it walks to; written by the router.
    Ref<Transform> targetPoint;

    void SetStats(MovementType movementType, float movementSpeed, int capacity, float workSpeed) override;
    Ref<Stack> GetStack() const override { return stack; }
    CharacterType GetCharacterType() const override { return CharacterType::Worker; }
    /// Its work speed applies whatever `upgradable` says.
    void AssignWork(Ref<Work> work, float workDuration, float remainingDuration, bool upgradable) override;
    void WorkCompleted() override;
    void StopWorking() override {}
    bool InWorkProcess() const override { return static_cast<bool>(_assignedWork); }
    bool HandsFull() const override;
    void ReleaseResourceItem() override { router->RouteTo(WorkerState::Unstack); }
    void TakeResourceItem() override { router->RouteTo(WorkerState::Stack); }

    /// The state that its machine is in. The router's current state runs ahead of it by up to a frame.
    WorkerState GetState() const { return *_workerFsm.ActiveState(); }
    /// Whether it has no task. On its way to rest it has none.
    bool Available() const { return !_targetWorkArea; }
    Ref<IWorkArea> GetTargetWorkArea() const { return _targetWorkArea; }
    Ref<CharacterUpgrade> GetCharacterUpgrade() const { return characterUpgrade; }

    /// Takes on a machine that has a customer.
    void GoToWorkArea(Ref<IWorkArea> workArea);
    void GoToIdlePoint() { router->RouteTo(WorkerState::Idle); }
    /// Drops its task for the machine that has waited longest, or else goes to rest.
    void HasANewWork();
    /// That machine is in care: if it is this worker's task and works without this worker, the task is over.
    void CheckWorkAreaState(Ref<IWorkArea> workArea);
    /// Goes on to its machine, from the truck or the trash.
    void ReadyForWorkArea();

    /// For the stack's two signals.
    void MineCapacityIsFull();
    void OnStackStatusChange(TransportStatus status);

private:
    void OnCreate() override;
    void OnUpdate() override { _workerFsm.OnLogic(); }

    void AddTransitions();
    void IdleEnter();
    void WalkingEnter();
    void CareEnter();
    void StackEnter();
    void UnstackEnter();

    bool HasBusinessAt(const Storage& storage) const;

    StateMachine<WorkerState> _workerFsm;
    float _workSpeedUpgrade = 0;
    /// Its `targetPoint` is out of date.
    bool _reTargeted = false;
    Tween _stackAreaWaitTween;
    Ref<Work> _assignedWork;
    Ref<IWorkArea> _targetWorkArea;
};

} // namespace Game::Orchidia

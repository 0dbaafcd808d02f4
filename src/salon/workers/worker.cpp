/*
 * Moves a worker between rest, truck, trash and machine, and runs the care it gives there. Taking
 * a task sets the target work area and asks the router for a first stop; the state machine follows
 * the router, and on arrival runs the entry method of that place. Truck and trash lead on to the
 * machine. When the work bar ends, the task is cleared and the manager is asked for the next one.
 */
#include "salon/workers/worker.h"

#include "salon/care/care_machine.h"
#include "salon/characters/character_state.h"
#include "salon/characters/character_upgrade.h"
#include "salon/characters/player_customization.h"
#include "salon/characters/stack.h"
#include "salon/characters/work_bar.h"
#include "salon/core/care_canvas.h"
#include "salon/supplies/storage.h"
#include "salon/workers/worker_manager.h"

namespace Game::Orchidia {
namespace {

/// Seconds at the truck, and at the trash.
constexpr float kStackAreaWait = 1;

using WorkerStateBase = CharacterState<Worker>;

} // namespace

void Worker::SetStats(MovementType, float movementSpeed, int capacity, float workSpeed) {
    agent->speed = movementSpeed;
    stack->SetCapacity(capacity);
    _workSpeedUpgrade = workSpeed;
    animationControl->UpgradedCharacterSpeed(TransportStatus::Empty, characterUpgrade->SpeedLevel());
}

// A second assignment during a care is ignored. The work is stored before the bar starts, since
// the end of the bar leads to `WorkCompleted`, which reads it.
void Worker::AssignWork(Ref<Work> work, float workDuration, float remainingDuration, bool) {
    if (_assignedWork) {
        return;
    }
    _assignedWork = work;
    StartWorkBar(workBarTransform, careFillImage, Shortened(workDuration, _workSpeedUpgrade),
                 Shortened(remainingDuration, _workSpeedUpgrade))
        .Then(this, &Worker::WorkCompleted);
    if (const Ref<CareMachine> machine = work->GetWorkArea().As<CareMachine>()) {
        customization->ActivateGadget(machine->careType);
        animationControl->CareAnimate(EnumName(machine->careType));
        careCanvas->SetCare(machine->careType);
    } else {
        careCanvas->SetCare();
    }
}

void Worker::WorkCompleted() {
    if (_assignedWork) {
        _assignedWork->WorkCompleted();
        customization->DisableGadget();
        HideWorkBar(workBarTransform);
    } else {
        Log::Error("Assign work is null");
    }
    // Runs in the error case too, so that the worker still gets a next step. It clears
    // `_assignedWork`; until then `AssignWork` refuses new work.
    HasANewWork();
}

bool Worker::HandsFull() const {
    return stack->GetResourceItemAmount() > 0;
}

// A refusal leaves `_targetWorkArea` as it was, so a free worker stays available and the loop in
// `HasANewWork` goes on to the next machine.
void Worker::GoToWorkArea(Ref<IWorkArea> workArea) {
    const Ref<CareMachine> machine = workArea.As<CareMachine>();
    if (!machine || !machine->HasACustomer()) {
        Log::Error("Target Work Area Empty! There is not Customer!!!");
        return;
    }
    _targetWorkArea = workArea;
    // A worker already on its way, say to rest, has to enter Walking again, or it could arrive by
    // the old `targetPoint`. One that stands still leaves by the ordinary transition.
    _reTargeted |= router->Walking();
    if (HandsFull()) {
        ReleaseResourceItem();
    } else if (machine->NeedResourceItem()) {
        TakeResourceItem();
    } else {
        ReadyForWorkArea();
    }
}

void Worker::HasANewWork() {
    _assignedWork = nullptr;
    _targetWorkArea = nullptr;
    // A machine from the list may have lost its customer, and `GoToWorkArea` then turns it down.
    // The loop ends once a task is taken or the list is empty.
    while (Available()) {
        const Ref<IWorkArea> waiting = WorkerManager::Instance()->HasANewWork();
        if (!waiting) {
            _reTargeted = true;
            GoToIdlePoint();
            return;
        }
        GoToWorkArea(waiting);
    }
}

void Worker::CheckWorkAreaState(Ref<IWorkArea> workArea) {
    // If the machine's worker is this one, the care is its own and the task goes on.
    if (_targetWorkArea == workArea && workArea->GetWorker() != this) {
        HasANewWork();
    }
}

void Worker::ReadyForWorkArea() {
    if (_targetWorkArea) {
        router->RouteTo(WorkerState::Care);
    } else {
        Log::Error("Target Work Area is Null");
    }
}

void Worker::MineCapacityIsFull() {
    if (router->GetCurrentState() == WorkerState::Stack) {
        _stackAreaWaitTween.Kill();
        ReadyForWorkArea();
    }
}

void Worker::OnStackStatusChange(TransportStatus status) {
    animationControl->TransportStatusChange(router->Walking() ? MovementState::Running : MovementState::Idle, status,
                                            characterUpgrade->SpeedLevel());
}

void Worker::OnCreate() {
    using enum WorkerState;
    _workerFsm.AddState<StandingState<Worker>>(Idle, *this, OnEntering(this, &Worker::IdleEnter));
    _workerFsm.AddState<WalkingState<Worker>>(Walking, *this, OnEntering(this, &Worker::WalkingEnter));
    _workerFsm.AddState<WorkerStateBase>(Care, *this, OnEntering(this, &Worker::CareEnter));
    _workerFsm.AddState<StandingState<Worker>>(Stack, *this, OnEntering(this, &Worker::StackEnter));
    _workerFsm.AddState<StandingState<Worker>>(Unstack, *this, OnEntering(this, &Worker::UnstackEnter));
    AddTransitions();
    _workerFsm.Init();
    stack->mayUse = [this](const Storage& storage) { return HasBusinessAt(storage); };
}

void Worker::AddTransitions() {
    using enum WorkerState;
    // First, so that nobody arrives at a point that it is no longer meant to go to.
    _workerFsm.AddTransition(Walking, Walking, [this] { return _reTargeted; });
    // Any place leads to any place, itself included: the truck may be the first stop of the next task too.
    for (const WorkerState place : {Idle, Care, Stack, Unstack}) {
        _workerFsm.AddTransition(place, Walking, [this] { return router->Walking(); });
        _workerFsm.AddTransition(Walking, place, [this, place] {
            // The target state picks the place: position alone would fit the condition of all
            // four.
            return router->GetTargetState() == place && HasArrived(*agent, targetPoint);
        });
    }
}

void Worker::IdleEnter() {
    router->SetCurrentState(WorkerState::Idle);
    router->SetTargetState(WorkerState::Idle);
}

void Worker::WalkingEnter() {
    _reTargeted = false;
    // A countdown left running could end during a later stop at the same place, where its state
    // check would pass, and cut that stop short.
    _stackAreaWaitTween.Kill();
}

void Worker::CareEnter() {
    router->SetCurrentState(WorkerState::Care);
    _targetWorkArea->AssignWorker(this);
    MoveTo(GetTransform(), targetPoint->Position(), kSettleDuration);
}

void Worker::StackEnter() {
    router->SetCurrentState(WorkerState::Stack);
    _stackAreaWaitTween = Countdown(this, kStackAreaWait).Then(this, [this] {
        // With 2 of 3 items after the wait, the worker leaves with 2. With none it stays, and a
        // full stack sends it on through `MineCapacityIsFull`.
        if (router->GetCurrentState() == WorkerState::Stack && HandsFull()) {
            ReadyForWorkArea();
        }
    });
}

void Worker::UnstackEnter() {
    router->SetCurrentState(WorkerState::Unstack);
    _stackAreaWaitTween = Countdown(this, kStackAreaWait).Then(this, [this] {
        if (router->GetCurrentState() == WorkerState::Unstack) {
            ReadyForWorkArea();
        }
    });
}

// One who used the truck or the trash just for passing by would walk between them and a machine for ever.
bool Worker::HasBusinessAt(const Storage& storage) const {
    if (storage.transferDirection == TransferDirection::Collect) {
        return router->GetTargetState() == WorkerState::Stack;
    }
    // A worker carrying an item to a machine has the target Care: it passes the trash without
    // dropping the item there, yet may use a storage that belongs to a machine.
    return router->GetTargetState() == WorkerState::Unstack || storage.GetComponentInParent<CareMachine>();
}

} // namespace Game::Orchidia

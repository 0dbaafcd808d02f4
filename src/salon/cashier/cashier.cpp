/*
 * Takes the cashier from the purchase to the reception and then through one piece of work after
 * another. The methods steer by setting states on the router, and the state machine follows by
 * polling the router and the agent. Arriving in `Idle` signs her up at the reception; assigned
 * work aims her at `Register`, and the end of the work bar aims her back at `Idle`.
 */
#include "salon/cashier/cashier.h"

#include "salon/characters/character_state.h"
#include "salon/characters/work_bar.h"
#include "salon/core/map_management.h"
#include "salon/reception/reception.h"

namespace Game::Orchidia {

/// The shape of every state of the cashier, as of the customers' and the workers' states. Hers all stand or walk.
using CashierStateBase = CharacterState<Cashier>;
static_assert(std::is_base_of_v<CashierStateBase, StandingState<Cashier>>);
static_assert(std::is_base_of_v<CashierStateBase, WalkingState<Cashier>>);

void Cashier::GoToReception() {
    router->RouteTo(CashierState::Idle);
    // `Idle` is also where she begins and where she returns after registering, so the flag marks
    // the one entry that is an arrival.
    _reTargeted = true;
}

void Cashier::AssignWork(Ref<Work> work, float workDuration, float remainingDuration, bool) {
    // Work that comes while other work is running is ignored, and the running bar goes on.
    if (_assignedWork) {
        return;
    }
    _assignedWork = work;
    router->SetCurrentState(CashierState::Idle);
    router->SetTargetState(CashierState::Register);
    StartWorkBar(workBarTransform, careFillImage, workDuration, remainingDuration).Then(this, &Cashier::WorkCompleted);
}

void Cashier::WorkCompleted() {
    // She still counts as working during this call, so `AssignWork` would turn down anything
    // handed to her from within it.
    _assignedWork->WorkCompleted();
    _assignedWork = nullptr;
    router->SetCurrentState(CashierState::Idle);
    router->SetTargetState(CashierState::Idle);
    HideWorkBar(workBarTransform);
}

void Cashier::OnCreate() {
    using enum CashierState;
    _cashierFsm.AddState<StandingState<Cashier>>(Idle, *this, OnEntering(this, &Cashier::IdleEnter));
    _cashierFsm.AddState<WalkingState<Cashier>>(Walking, *this, OnEntering(this, &Cashier::WalkingEnter));
    _cashierFsm.AddState<StandingState<Cashier>>(Register, *this, OnEntering(this, &Cashier::RegisterEnter));

    _cashierFsm.AddTransition(Idle, Walking, [this] { return router->Walking(); });
    _cashierFsm.AddTransition(Walking, Idle, [this] {
        // Being close is not enough: the target must be `Idle` as well.
        return agent->RemainingDistance() <= agent->stoppingDistance && router->GetTargetState() == Idle;
    });
    _cashierFsm.AddTransition(Idle, Register, [this] { return router->GetTargetState() == Register; });
    _cashierFsm.AddTransition(Register, Idle, [this] { return router->GetTargetState() == Idle; });
    _cashierFsm.Init();
}

void Cashier::IdleEnter() {
    router->SetCurrentState(CashierState::Idle);
    // Clearing the flag as it is read keeps the return from `Register` from signing her up again.
    if (std::exchange(_reTargeted, false)) {
        agent->SetEnabled(false);
        MapManagement::Instance()->reception->AssignWorker(this);
    }
}

void Cashier::WalkingEnter() {
    agent->SetEnabled(true);
    router->SetCurrentState(CashierState::Walking);
}

void Cashier::RegisterEnter() {
    router->SetCurrentState(CashierState::Register);
}

} // namespace Game::Orchidia

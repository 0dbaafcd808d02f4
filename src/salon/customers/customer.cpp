/*
 * Takes a customer through its visit with a state machine that follows the router. A call such as
 * `MoveInQueue` sets a route; the matching transition then moves the customer into Walking, and on
 * arrival into the state it was routed to, where the entry method tells the reception, the machine
 * or the star desk. `_expectations` shrinks as each care is taken up, while `_targetCareType` and
 * `_preCareType` hold the present and the previous one. A machine must be set before the walk to
 * Care begins, since both the walk and the arrival use it.
 */
#include "salon/customers/customer.h"

#include "framework/settings/game_settings.h"
#include "salon/care/care_machine.h"
#include "salon/care/care_management.h"
#include "salon/care/stage_manager.h"
#include "salon/cashier/cashier_area.h"
#include "salon/core/map_management.h"
#include "salon/customers/customer_states.h"
#include "salon/customers/expectation_care.h"
#include "salon/customers/feedback_pop_up.h"
#include "salon/earnings/star_desk.h"
#include "salon/looks/customization.h"
#include "salon/reception/chair_slot.h"
#include "salon/reception/reception.h"

namespace Game::Orchidia {
namespace {

/// Both in seconds of real time.
constexpr float kYawnDuration = 2;
constexpr float kGoodbyeDuration = 1;

Reception& TheReception() {
    return *MapManagement::Instance()->reception;
}

} // namespace

void Customer::Created(int identifier) {
    Created(identifier, CareManagement::Instance()->SelectExpectationForCustomer());
}

void Customer::Created(int identifier, std::vector<CareType> expectations) {
    _identifier = identifier;
    _expectations = std::move(expectations);
    // Only picks a direction. The place itself is taken when the router is asked for its target
    // point, and one who then finds no chair goes to the queue after all.
    router->RouteTo(TheReception().IsQueueAvailable() ? CustomerState::Reception : CustomerState::WaitingChair);
    customization->Initialize(_expectations);
}

void Customer::DirectRoomToQueue() {
    // The chair is forgotten before it is vacated, so nothing that `Vacate` calls still finds this
    // customer holding it.
    std::exchange(_reservedChairSlot, nullptr)->Vacate();
    // Asked before the new route is set, so that the answer is about the old walk.
    _reTargeted |= router->Walking();
    router->RouteTo(CustomerState::Reception);
}

void Customer::MoveInQueue() {
    // One who already stands in the queue sets off by the transition from Reception. Elsewhere the
    // walk may be towards an outdated place and has to start over.
    _reTargeted |= !InReception();
    router->RouteTo(CustomerState::Reception);
}

bool Customer::CustomerHeadOfQueue() {
    return TheReception().CustomerHeadOfQueue(this);
}

void Customer::CustomerOnQueueHead() const {
    expectationCare->SetExpectationCare(GetFirstExpectation());
}

void Customer::CreateNoSeatFeedback() {
    if (!MapManagement::Instance()->cashierArea->CashierClaimed()) {
        CreateFeedback();
    }
}

void Customer::CreateFeedback() {
    if (_stoppedFeedback) {
        return;
    }
    feedbackPopUp->DisplayFeedback();
    // A repeat goes on after the cashier is hired: only a new bubble asks whether the cashier is there.
    _feedbackTween =
        Countdown(this, GameSettings::Current().customerNoSeatFeedbackFrequency).Then(this, &Customer::CreateFeedback);
}

void Customer::StopNoSeatFeedback() {
    _stoppedFeedback = true;
    _feedbackTween.Kill();
    feedbackPopUp->Hide();
}

void Customer::LeaveFromQueue() {
    CareManagement::Instance()->RoutedToCare();
    TakeNextExpectation();
    // `TakeNextExpectation` has put the default value here, as there was no earlier care. With
    // Manicure and Spa wished for, both fields are now Manicure and the list holds Spa.
    _preCareType = _targetCareType;
    router->RouteTo(CustomerState::Care);
    StopNoSeatFeedback();
}

void Customer::SetWorkArea(Ref<IWorkArea> workArea) {
    _workArea = workArea;
    // Marked before the customer gets there, so that the machine does not count as empty during
    // the walk.
    workArea->SetAreaState(WorkAreaState::InProcess);
}

void Customer::GoToEmptyCareArea(Ref<IWorkArea> nextWorkArea) {
    // Must come first: `CareAreaIsAvailable` overwrites `_workArea`, which is the way to the old
    // machine.
    _workArea.As<CareMachine>()->Vacate();
    CareAreaIsAvailable(nextWorkArea);
}

void Customer::CareAreaIsAvailable(Ref<IWorkArea> nextWorkArea) {
    SetWorkArea(nextWorkArea);
    router->RouteTo(CustomerState::Care);
}

void Customer::SetEarningStarAmount(int starAmount) {
    _starCount = starAmount;
    MoveTo(GetTransform(), targetPoint->Position(), kSettleDuration);
}

void Customer::CareStarted(float careDuration) const {
    customization->CareCustomizationStart(_targetCareType, careDuration);
}

void Customer::CarePaused() const {
    customization->CareCustomizationPause(_targetCareType);
}

bool Customer::CareCompleted() {
    CarePaused();
    customization->Customize(_targetCareType, CustomizeStatus::Completed);
    // The list holds the cares not yet taken up, so an empty one means that this was the last.
    if (_expectations.empty()) {
        RestAfter(_targetCareType).Then(this, &Customer::DropStarToReception);
        return true;
    }

    TakeNextExpectation();
    const Ref<IWorkArea> machine = StageManager::Instance()->IsThereEmptyCare(_targetCareType);
    if (!machine) {
        // It keeps its seat and its `_workArea` until `GoToEmptyCareArea` or `CareAreaIsAvailable`
        // sends it on.
        CareManagement::Instance()->AddToCareQueue(this, _targetCareType);
        return false;
    }
    // Reserved before the rest, or another customer could take the machine during a yawn of two
    // seconds.
    SetWorkArea(machine);
    RestAfter(_preCareType).Then(this, [this] { router->RouteTo(CustomerState::Care); });
    return true;
}

void Customer::DropStarToReception() {
    expectationCare->DisableExpectationSprite();
    router->RouteTo(CustomerState::DropStar);
}

void Customer::OnCreate() {
    AddStates();
    AddTransitions();
    _customerFsm.Init();
}

void Customer::AddStates() {
    using enum CustomerState;
    _customerFsm.AddState<StandingState<Customer>>(Idle, *this, OnEntering(this, &Customer::IdleEnter));
    _customerFsm.AddState<CustomerWalkingState>(Walking, *this, OnEntering(this, &Customer::WalkingEnter));
    _customerFsm.AddState<CustomerWaitingChairState>(WaitingChair, *this,
                                                     OnEntering(this, &Customer::WaitingChairEnter));
    _customerFsm.AddState<CustomerReceptionState>(Reception, *this, OnEntering(this, &Customer::ReceptionEnter));
    _customerFsm.AddState<CustomerCareState>(Care, *this, OnEntering(this, &Customer::CareEnter));
    _customerFsm.AddState<CustomerDropStarState>(DropStar, *this, OnEntering(this, &Customer::DropStarEnter));
    _customerFsm.AddState<StandingState<Customer>>(Leave, *this, OnEntering(this, &Customer::LeaveEnter));
}

void Customer::AddTransitions() {
    using enum CustomerState;
    const auto setsOff = [this](CustomerState from, CustomerState target) {
        _customerFsm.AddTransition(from, Walking, [this, target] { return router->IsRoutedTo(target); });
    };
    // One who is called from a chair just as it gets there has not arrived at the queue.
    const auto arrivesAt = [this](CustomerState target) {
        _customerFsm.AddTransition(Walking, target, [this, target] {
            return router->GetTargetState() == target && !_reTargeted && HasArrived(*agent, targetPoint);
        });
    };

    _customerFsm.AddTransition(Idle, Walking, [this] { return router->Walking(); });
    arrivesAt(WaitingChair);
    setsOff(WaitingChair, Reception);
    arrivesAt(Reception);
    // Entering Walking again clears `_reTargeted`, and until that happens `arrivesAt` accepts no
    // arrival.
    _customerFsm.AddTransition(Walking, Walking,
                               [this] { return _reTargeted && router->GetTargetState() == Reception; });
    setsOff(Reception, Care);
    arrivesAt(Care);
    // Taken when `MoveInQueue` calls one who already stands at a point of the queue.
    setsOff(Reception, Reception);
    setsOff(Care, Care);
    setsOff(Care, DropStar);
    arrivesAt(DropStar);
    setsOff(DropStar, Leave);
    setsOff(Care, Leave);
    arrivesAt(Leave);
}

void Customer::IdleEnter() {
    StopAt(CustomerState::Idle);
}

void Customer::WalkingEnter() {
    agent->SetEnabled(true);
    _reTargeted = false;
}

void Customer::WaitingChairEnter() {
    StopAt(CustomerState::WaitingChair);
}

void Customer::ReceptionEnter() {
    // Comes first, so that `InReception` already holds when the reception is told.
    StopAt(CustomerState::Reception);
    TheReception().CustomerServicesReady(this);
}

void Customer::CareEnter() {
    StopAt(CustomerState::Care);
    // The wish is being met now. `TakeNextExpectation` brings the bubble back for the next care.
    expectationCare->DisableExpectationSprite();
    _workArea->CustomerServicesReady(this);
    customization->Customize(_targetCareType, CustomizeStatus::Prepare);
}

void Customer::DropStarEnter() {
    router->SetCurrentState(CustomerState::DropStar);
    // The star flies from where the customer stands after the goodbye, and the way out is set in
    // the same step.
    Countdown(this, kGoodbyeDuration).InRealTime().Then(this, [this] {
        MapManagement::Instance()->starDesk->AddStar(GetTransform().Position(), _starCount);
        LeaveFromSalon();
    });
}

void Customer::LeaveEnter() {
    router->SetCurrentState(CustomerState::Leave);
    // A move begun by `SetEarningStarAmount` must not go on acting on a transform that is about to
    // be destroyed.
    KillTweens(GetTransform());
    GetObject().Destroy();
}

void Customer::StopAt(CustomerState state) {
    agent->SetEnabled(false);
    router->SetCurrentState(state);
}

void Customer::TakeNextExpectation() {
    // Needs a wish in the list: `GetFirstExpectation` throws on an empty one, before any field has
    // changed.
    _preCareType = std::exchange(_targetCareType, GetFirstExpectation());
    _expectations.erase(_expectations.begin());
    expectationCare->SetExpectationCare(_targetCareType);
}

Tween Customer::RestAfter(CareType care) {
    const bool yawns = care == CareType::Spa;
    if (yawns) {
        animationControl->Yawn();
    }
    // Without a yawn the wait is 0, but still a tween, so callers chain their next step in the
    // same way.
    return Countdown(this, yawns ? kYawnDuration : 0).InRealTime();
}

} // namespace Game::Orchidia

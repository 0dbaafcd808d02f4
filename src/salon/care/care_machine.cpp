/*
 * Runs a care from a customer's arrival to the payout. CustomerServicesReady seats the customer; a
 * self-care machine with a resource item starts at once, while others wait for AssignWorker or
 * ResourceItemRenew. _remainingCareDuration is the shared clock: it counts down during care, keeps
 * its value through a pause and is reset when the care ends. WorkEnd then pays out, and a customer
 * who does not move on keeps the machine Busy until Vacate.
 */
#include "salon/care/care_machine.h"

#include "engine/tween/tweens.h"
#include "salon/care/care_machine_animation.h"
#include "salon/core/payloads.h"
#include "salon/customers/customer.h"
#include "salon/earnings/earning_generator.h"
#include "salon/supplies/machine_storage.h"
#include "salon/workers/worker.h"
#include "salon/zones/work_zone.h"

namespace Game::Orchidia {

void CareMachine::WorkStart() {
    if (_activeCustomer) {
        _activeCustomer->CareStarted(careDuration);
    } else {
        Log::Error("Customer is null : Work Start");
    }
}

void CareMachine::WorkEnd() {
    CustomerIsReady();
    if (selfCare) {
        machineStorage->UseResourceItem();
    }
}

void CareMachine::AssignWorker(Ref<ICharacter> worker) {
    const Ref<Worker> employee = worker.As<Worker>();
    // Asked first, because the next branch would catch a self-care machine before its storage
    // could respond to the missing item.
    if (NeedResourceItem()) {
        machineStorage->GiveFeedback();
        worker->TakeResourceItem();
    } else if (selfCare || _worker || !_activeCustomer) {
        if (employee) {
            employee->HasANewWork();
        }
    } else if (worker->HandsFull()) {
        worker->ReleaseResourceItem();
    } else {
        _worker = worker;
        if (employee) {
            HideWorkZone();
        }
        _work.AssignWork(worker, careDuration, _remainingCareDuration, true);
        // Here the countdown only tracks the time left, so that a paused care can resume; unlike
        // in StartSelfCare, its end does not call WorkEnd.
        CountDownCare();
        ShowInCare();
    }
}

void CareMachine::LayOffWorker() {
    // A hired worker stays until the care is over; only the player can leave in the middle.
    if (!IsPlayer(_worker)) {
        return;
    }
    // Stopping the tween freezes the time left. If a care of 10 seconds is abandoned after 6, the
    // next AssignWorker starts with 4.
    _workTween.Kill();
    std::exchange(_worker, nullptr)->StopWorking();
    if (!_activeCustomer) {
        Log::Error("Customer is null : Lay off Worker");
        return;
    }
    _activeCustomer->CarePaused();
    Report(CareStatus::Waiting);
    Animate(&CareMachineAnimation::PauseCare);
}

void CareMachine::CustomerServicesReady(Ref<Customer> customer) {
    if (_activeCustomer) {
        Log::Error("Care machine is full");
        _activeCustomer->GetObject().Destroy();
    }
    _swappedCustomer = nullptr;
    _activeCustomer = customer;
    customer->SetEarningStarAmount(_earningStarAmount);

    // An earlier customer's countdown must not show the zone for this one before its own delay is
    // over.
    _workZoneDisplayTween.Kill();
    if (!selfCare) {
        _workZoneDisplayTween = Countdown(this, workZoneDisplayDelay).InRealTime().Then(this, [this] {
            workZone->GetObject().SetActive(true);
        });
    }
    if (selfCare && machineStorage->Workable()) {
        ResourceItemRenew();
    } else {
        Report(CareStatus::Waiting);
        Animate(&CareMachineAnimation::CustomerWaiting);
    }
}

bool CareMachine::NeedResourceItem() const {
    return selfCare && !machineStorage->Workable();
}

void CareMachine::Vacate() {
    _activeCustomer = nullptr;
    _workAreaState = WorkAreaState::Empty;
    // Raised a second time for this customer: at the end of its care the machine was still Busy,
    // and only now can it take another.
    onCareCompleted->Raise(CareCompletion{this, careType});
    Animate(&CareMachineAnimation::CustomerVacate);
}

void CareMachine::SetEarningAmount() {
    const EarningAmounts earnings = UpgradableItem().GetEarningAmounts();
    _earningMoneyAmount = earnings.money;
    _earningStarAmount = earnings.star;
    if (_activeCustomer) {
        _activeCustomer->SetEarningStarAmount(_earningStarAmount);
    }
}

void CareMachine::CareIsUsable() const {
    onCareUsable->Raise(careType);
}

void CareMachine::ResourceItemRenew() {
    if (_activeCustomer) {
        ShowInCare();
        StartSelfCare();
    }
}

void CareMachine::StartSelfCare() {
    CountDownCare().Then(this, &CareMachine::WorkEnd);
}

void CareMachine::CustomerIsReady() {
    const bool moved = _activeCustomer->CareCompleted();
    earningGenerator->ScatterMoney(_earningMoneyAmount);

    _worker = nullptr;
    if (!moved) {
        _swappedCustomer = _activeCustomer;
    }
    _activeCustomer = nullptr;
    _workTween.Kill();
    _remainingCareDuration = careDuration;
    HideWorkZone();
    // Set before the events are raised, so a listener that asks GetAreaState, as a search for an
    // empty machine does, gets the new state.
    _workAreaState = moved ? WorkAreaState::Empty : WorkAreaState::Busy;

    onCareCompleted->Raise(CareCompletion{this, careType});
    Report(CareStatus::Completed);
    Animate(&CareMachineAnimation::CareCompleted);
    if (moved) {
        Animate(&CareMachineAnimation::CustomerVacate);
    }
}

void CareMachine::OnStart() {
    SetEarningAmount();
    _remainingCareDuration = careDuration;
    // The game may have been killed between saving the purchase and saving the care.
    if (IsUnlocked()) {
        CareIsUsable();
    }
}

Tween CareMachine::CountDownCare() {
    _workTween.Kill();
    // The value serves as start and as duration, so it falls by one each second and a resumed care
    // keeps its pace.
    return _workTween = TweenField(this, _remainingCareDuration, 0, _remainingCareDuration).With(Ease::Linear);
}

void CareMachine::ShowInCare() {
    Report(CareStatus::InCare);
    Animate(&CareMachineAnimation::StartCare);
}

void CareMachine::HideWorkZone() {
    _workZoneDisplayTween.Kill();
    if (workZone) {
        workZone->WorkCompleted();
        workZone->GetObject().SetActive(false);
    }
}

void CareMachine::Report(CareStatus status) {
    onCareStatusChange->Raise(CareStatusReport{status, this});
}

void CareMachine::Animate(void (CareMachineAnimation::*step)() const) const {
    if (careMachineAnimation) {
        (*careMachineAnimation.*step)();
    }
}

} // namespace Game::Orchidia

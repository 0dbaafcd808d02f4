/*
 * Registers the customer at the head of the queue once a worker is at the desk and a machine for
 * the first wish is free. Customer arrival, worker assignment, a completed care and the countdown
 * all lead to QueueElementWaitingRegister, which reserves the machine and starts the work. WorkEnd
 * then takes the customer out of the queue and calls the next one from the waiting room. The
 * reserved area and the remaining time carry the state of a registration between these calls.
 */
#include "salon/reception/reception.h"

#include "engine/tween/tweens.h"
#include "salon/care/care_management.h"
#include "salon/care/stage_manager.h"
#include "salon/cashier/cashier_area.h"
#include "salon/core/map_management.h"
#include "salon/customers/customer.h"
#include "salon/customers/customer_manager.h"
#include "salon/reception/queue.h"
#include "salon/reception/waiting_room.h"
#include "salon/tutorials/tutorial_manager.h"
#include "salon/zones/work_zone.h"

namespace Game::Orchidia {

void Reception::WorkEnd() {
    _workTween.Kill();
    _remainingRegisterDuration = registerDuration;
    // The customer already has this area through SetWorkArea, so it is dropped without being set
    // to Empty. If it stayed here, laying the player off later would empty a machine that is in
    // use.
    _reservedWorkArea = nullptr;
    RegisterCustomer();
}

void Reception::AssignWorker(Ref<ICharacter> worker) {
    // The player cannot take the desk from a cashier, but a cashier can take it from the player.
    // Assigning the same worker again leaves a running registration alone.
    if (IsPlayer(worker) && _worker && !IsPlayer(_worker)) {
        return;
    }
    if (worker != _worker) {
        LayOffWorker();
    }
    _worker = worker;
    // Somebody may already stand at the desk, and would otherwise wait for the next event.
    RouteCustomer();
}

void Reception::LayOffWorker() {
    // Only the player can be laid off; a cashier stays.
    if (!IsPlayer(_worker)) {
        return;
    }
    _workTween.Kill();
    if (_reservedWorkArea) {
        // The exchange clears the field before the call, so code that comes back here from it
        // finds no reservation.
        std::exchange(_reservedWorkArea, nullptr)->SetAreaState(WorkAreaState::Empty);
    }
    std::exchange(_worker, nullptr)->StopWorking();
}

void Reception::CustomerServicesReady(Ref<Customer> queueElement) {
    // Customers further back are ignored here.
    if (CustomerHeadOfQueue(queueElement)) {
        queueElement->CustomerOnQueueHead();
        QueueElementWaitingRegister(queueElement);
    }
}

void Reception::RouteCustomer() {
    if (const Ref<Customer> head = queue->GetHeadOfQueue(); head && head->InReception()) {
        QueueElementWaitingRegister(head);
    }
}

void Reception::WorkRoutine() {
    _countDownTween.Kill();
    _countDownTween = Countdown(this, countDown).Then(this, &Reception::RouteCustomer);
}

void Reception::UpdateReception() {
    CustomerManager::Instance()->SetSpawnRate(improvableUpgrade->GetUpgradeItemValue());
}

Ref<Transform> Reception::CashierPoint() const {
    workZone->GetObject().SetActive(false);
    return cashierPoint;
}

bool Reception::CustomerHeadOfQueue(Ref<Customer> queueElement) const {
    return queue->GetHeadOfQueue() == queueElement;
}

Ref<Transform> Reception::PlaceInQueue(Ref<Customer> queueElement) const {
    return queue->GetQueuePoint(queueElement);
}

Ref<Transform> Reception::PlaceInWaitingRoom(Ref<Customer> queueElement) const {
    return waitingRoom->GetAvailableChair(queueElement);
}

bool Reception::IsQueueAvailable() const {
    return queue->IsQueueAvailable();
}

bool Reception::IsWaitingRoomAvailable() const {
    return waitingRoom->IsWaitingRoomAvailable();
}

void Reception::OnStart() {
    UpdateReception();
    // A completed care may have freed the machine that the head is waiting for.
    CareManagement::OnCareCompleted().Connect(this, &Reception::RouteCustomer);
    // Without this the first registration would have a remaining time of 0.
    _remainingRegisterDuration = registerDuration;

    const MapManagement& map = *MapManagement::Instance();
    if (map.tutorialManager->ReceptionWorkZoneActivated() || map.tutorialManager->TutorialCompleted()) {
        workZone->GetObject().SetActive(true);
    }
    // This check comes last so that a claimed cashier hides the zone even when the tutorial has
    // just shown it.
    if (map.cashierArea->CashierClaimed()) {
        workZone->GetObject().SetActive(false);
    }
}

void Reception::QueueElementWaitingRegister(Ref<Customer> customer) {
    // With nobody at the desk, only the customer's feedback is brought up to date, and no machine
    // is reserved.
    if (!_worker) {
        CheckEmptyCareStatus(customer);
        return;
    }
    // This has to come before the reservation below, since a repeated call could otherwise replace
    // the area of a registration in progress.
    if (_worker->InWorkProcess()) {
        return;
    }
    _reservedWorkArea = StageManager::Instance()->IsThereEmptyCare(customer->GetFirstExpectation());
    if (!_reservedWorkArea) {
        customer->CreateNoSeatFeedback();
        return;
    }
    customer->SetWorkArea(_reservedWorkArea);
    _work.AssignWork(_worker, registerDuration, _remainingRegisterDuration, false);
    _workTween.Kill();
    // The field counts down linearly to 0 over its own length, so it holds the seconds left. Of 4
    // seconds, a registration stopped after 1 leaves 3, and the next tween runs for those 3.
    _workTween = TweenField(this, _remainingRegisterDuration, 0, _remainingRegisterDuration).With(Ease::Linear);
}

void Reception::CheckEmptyCareStatus(Ref<Customer> customer) const {
    if (StageManager::Instance()->IsThereEmptyCare(customer->GetFirstExpectation())) {
        customer->StopNoSeatFeedback();
    } else {
        customer->CreateNoSeatFeedback();
    }
}

void Reception::RegisterCustomer() {
    // The head is read before the removal, which puts the next customer in its place.
    const Ref<Customer> head = queue->GetHeadOfQueue();
    if (!head) {
        return;
    }
    queue->RemoveFromQueue();
    head->LeaveFromQueue();
    _registeredCustomer = true;
    // This call takes the customer off the waiting list, so it belongs after RemoveFromQueue,
    // which has just made room.
    if (const Ref<Customer> waiting = waitingRoom->GetWaitingQueueElement()) {
        _directedQueue = waiting;
        _directedQueue->DirectRoomToQueue();
    }
}

} // namespace Game::Orchidia

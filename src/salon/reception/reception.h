#pragma once

#include "engine/tween/tween.h"
#include "salon/areas/improvable_area.h"
#include "salon/core/work.h"

namespace Game::Orchidia {

class Queue;
class WaitingRoom;
class WorkZone;

/// The desk where the player or the cashier registers the head of the queue for a free machine of its first wish.
/// The value of its upgrade is the number of seconds between new customers.
class Reception final : public ImprovableArea, public IWorkArea {
public:
    Ref<Transform> cashierPoint;
    Ref<WorkZone> workZone;
    float registerDuration = 0;
    Ref<Queue> queue;
    Ref<WaitingRoom> waitingRoom;
    /// Seconds from the end of a care until registration is tried again.
    float countDown = 0;

    WorkAreaState GetAreaState() const override { return WorkAreaState::Empty; }
    void SetAreaState(WorkAreaState) override {}
    void WorkStart() override {}
    void WorkEnd() override;
    void AssignWorker(Ref<ICharacter> worker) override;
    Ref<ICharacter> GetWorker() const override { return _worker; }
    /// An interrupted registration frees its machine, and later resumes where it stopped.
    void LayOffWorker() override;
    void CustomerServicesReady(Ref<Customer> queueElement) override;
    Ref<Transform> GetServicesPoint() const override { return {}; }
    Ref<Transform> GetWorkPoint() const override { return {}; }
    Ref<Customer> GetCustomer() const override { return {}; }
    bool NeedResourceItem() const override { return false; }

    /// Tries to register the head of the queue, if it stands at the desk.
    void RouteCustomer();
    /// The same after `countDown`, which starts anew with each call.
    void WorkRoutine();
    /// Sets the pace of new customers from the upgrade level.
    void UpdateReception();
    /// Gives the desk to the cashier: hides the player's zone, and returns where to stand.
    Ref<Transform> CashierPoint() const;
    /// Whether anybody has been registered since the salon was loaded.
    bool RoutedCustomer() const { return _registeredCustomer; }

    bool CustomerHeadOfQueue(Ref<Customer> queueElement) const;
    Ref<Transform> PlaceInQueue(Ref<Customer> queueElement) const;
    Ref<Transform> PlaceInWaitingRoom(Ref<Customer> queueElement) const;
    bool IsQueueAvailable() const;
    bool IsWaitingRoomAvailable() const;

private:
    void OnStart() override;

    void QueueElementWaitingRegister(Ref<Customer> customer);
    void CheckEmptyCareStatus(Ref<Customer> customer) const;
    void RegisterCustomer();

    /// The customer last called from the waiting room.
    Ref<Customer> _directedQueue;
    Ref<IWorkArea> _reservedWorkArea;
    bool _registeredCustomer = false;
    Work _work{*this};
    Ref<ICharacter> _worker;
    Tween _workTween;
    float _remainingRegisterDuration = 0;
    Tween _countDownTween;
};

} // namespace Game::Orchidia

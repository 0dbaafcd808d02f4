#pragma once

#include "engine/tween/tween.h"
#include "framework/events/base_event.h"
#include "salon/areas/improvable_area.h"
#include "salon/core/work.h"

namespace Game::Orchidia {

class CareMachineAnimation;
class MachineStorage;
class WorkZone;

/// One station of one care, for one customer at a time. It is worked by the player or a worker; a self-care machine
/// works by itself, and uses up one resource item for each care.
class CareMachine final : public ImprovableArea, public IWorkArea {
public:
    CareType careType{};
    Ref<Transform> customerCarePoint;
    Ref<Transform> workPoint;
    /// A self-care machine needs none.
    Ref<WorkZone> workZone;
    /// Seconds from a customer's arrival until the work zone shows.
    float workZoneDisplayDelay = 0;
    /// May be unset.
    Ref<CareMachineAnimation> careMachineAnimation;
    float careDuration = 0;
    bool selfCare = false;
    Ref<MachineStorage> machineStorage;
    /// These carry a `CareType`, a `CareCompletion` and a `CareStatusReport`.
    Ref<ObjectEvent> onCareUsable;
    Ref<ObjectEvent> onCareCompleted;
    Ref<ObjectEvent> onCareStatusChange;

    WorkAreaState GetAreaState() const override { return _workAreaState; }
    void SetAreaState(WorkAreaState newState) override { _workAreaState = newState; }
    void WorkStart() override;
    void WorkEnd() override;
    void AssignWorker(Ref<ICharacter> worker) override;
    Ref<ICharacter> GetWorker() const override { return _worker; }
    void LayOffWorker() override;
    void CustomerServicesReady(Ref<Customer> customer) override;
    Ref<Transform> GetServicesPoint() const override { return customerCarePoint; }
    Ref<Transform> GetWorkPoint() const override { return workPoint; }
    Ref<Customer> GetCustomer() const override { return _swappedCustomer; }
    bool NeedResourceItem() const override;

    /// Whether a customer sits here whose care is not over.
    bool HasACustomer() const { return static_cast<bool>(_activeCustomer); }
    /// The customer who has waited here leaves.
    void Vacate();
    /// Reads the earnings again, as after an upgrade.
    void SetEarningAmount();
    /// Offers its care to customers, as when it has been bought.
    void CareIsUsable() const;
    /// A resource item has been put in.
    void ResourceItemRenew();
    void StartSelfCare();
    /// Ends the care: pays out, and sends the customer on.
    void CustomerIsReady();

private:
    void OnStart() override;

    Tween CountDownCare();
    void ShowInCare();
    void HideWorkZone();
    void Report(CareStatus status);
    void Animate(void (CareMachineAnimation::*step)() const) const;

    Ref<Customer> _activeCustomer;
    /// The customer who has finished here and waits for its next care.
    Ref<Customer> _swappedCustomer;
    WorkAreaState _workAreaState = WorkAreaState::Empty;
    int _earningMoneyAmount = 0;
    int _earningStarAmount = 0;
    float _remainingCareDuration = 0;
    Work _work{*this};
    Ref<ICharacter> _worker;
    Tween _workTween;
    Tween _workZoneDisplayTween;
};

} // namespace Game::Orchidia

#pragma once

#include <vector>

#include "engine/state_machine/state_machine.h"
#include "engine/tween/tween.h"
#include "salon/core/work_area.h"
#include "salon/customers/customer_router.h"

namespace Engine {
class NavAgent;
}

namespace Game::Orchidia {

class ChairSlot;
class CharacterAnimationControl;
class Customization;
class ExpectationCare;
class FeedbackPopUp;

/// A visitor. It queues, is registered, gets each care of its wish list, leaves a star and walks out, where it ends.
class Customer final : public Component {
public:
    Ref<CharacterAnimationControl> animationControl;
    Ref<Customization> customization;
    Ref<NavAgent> agent;
    Ref<CustomerRouter> router;
    Ref<ExpectationCare> expectationCare;
    Ref<FeedbackPopUp> feedbackPopUp;
    /// Where it walks to; written by the router.
    Ref<Transform> targetPoint;

    /// Begins the visit. The identifier counts the timed spawns from 1, and is 0 for a forced one.
    void Created(int identifier);
    /// The same with a given wish list, which must not be empty.
    void Created(int identifier, std::vector<CareType> expectations);
    int GetIdentifier() const { return _identifier; }
    /// The state that its machine is in. The router's current state runs ahead of it by up to a frame.
    CustomerState GetState() const { return *_customerFsm.ActiveState(); }

    /// Holds on to the chair that has been reserved for it.
    void Subscribe(Ref<ChairSlot> chairSlot) { _reservedChairSlot = chairSlot; }
    Ref<ChairSlot> GetChairSlot() const { return _reservedChairSlot; }
    /// Gives up its chair and goes to the queue.
    void DirectRoomToQueue();
    /// Goes one place forward.
    void MoveInQueue();
    void SetQueueOrder(int order) { _inQueueOrder = order; }
    int GetQueueOrder() const { return _inQueueOrder; }
    /// Whether it stands at a point of the queue.
    bool InReception() const { return router->GetCurrentState() == CustomerState::Reception; }
    bool CustomerHeadOfQueue();
    /// Shows its first wish.
    void CustomerOnQueueHead() const;
    /// Unless the cashier is hired, shows the no-seat bubble, and again every few seconds until it is stopped.
    void CreateNoSeatFeedback();
    /// Ends the no-seat bubble for good.
    void StopNoSeatFeedback();
    /// It has been registered, and goes to its first care.
    void LeaveFromQueue();

    /// Reserves the machine.
    void SetWorkArea(Ref<IWorkArea> workArea);
    Ref<IWorkArea> GetWorkArea() const { return _workArea; }
    /// The seat of its machine.
    Ref<Transform> GetWorkPoint() const { return _workArea->GetServicesPoint(); }
    /// Vacates the machine where it has waited, and goes to the next.
    void GoToEmptyCareArea(Ref<IWorkArea> nextWorkArea);
    /// Goes to the next machine, while another customer comes to take its own.
    void CareAreaIsAvailable(Ref<IWorkArea> nextWorkArea);
    /// Also settles it into the seat.
    void SetEarningStarAmount(int starAmount);
    void CareStarted(float careDuration) const;
    void CarePaused() const;
    /// Moves on to the next care or to the star desk. False when it must wait here for a free machine.
    bool CareCompleted();

    /// The first of the cares that it has not set off for yet.
    CareType GetFirstExpectation() const { return _expectations.at(0); }
    /// The care that it gets, walks to or waits for.
    CareType GetTargetExpectationCareType() const { return _targetCareType; }
    /// Whether that was its previous care. On the way to the first care, that one counts.
    bool ContainsCareTypeAt(CareType careType) const { return _preCareType == careType; }

    void DropStarToReception();
    void LeaveFromSalon() { router->RouteTo(CustomerState::Leave); }

private:
    void OnCreate() override;
    void OnUpdate() override { _customerFsm.OnLogic(); }

    void AddStates();
    void AddTransitions();
    void IdleEnter();
    void WalkingEnter();
    void WaitingChairEnter();
    void ReceptionEnter();
    void CareEnter();
    void DropStarEnter();
    void LeaveEnter();
    void CreateFeedback();
    void StopAt(CustomerState state);

    void TakeNextExpectation();
    /// Yawns if that care was relaxing. Returns the wait until it is ready to walk on.
    Tween RestAfter(CareType care);

    StateMachine<CustomerState> _customerFsm;
    int _inQueueOrder = 0;
    int _starCount = 0;
    int _identifier = 0;
    Ref<ChairSlot> _reservedChairSlot;
    Ref<IWorkArea> _workArea;
    CareType _targetCareType{};
    CareType _preCareType{};
    std::vector<CareType> _expectations;
    bool _stoppedFeedback = false;
    /// Its `targetPoint` is out of date.
    bool _reTargeted = false;
    Tween _feedbackTween;
};

} // namespace Game::Orchidia

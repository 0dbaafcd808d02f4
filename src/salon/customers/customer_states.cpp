/*
 * Sets the customer's animation as each state is entered. The poses follow what `Customer` knows
 * at that moment: its chair, its place in the queue and its cares.
 */
#include "salon/customers/customer_states.h"

#include "salon/reception/chair_slot.h"

namespace Game::Orchidia {
namespace {

constexpr float kGreetingDuration = 2;

} // namespace

void CustomerWalkingState::Animate() {
    if (owner.ContainsCareTypeAt(CareType::Manicure)) {
        animationControl->ManicureWalking();
    } else {
        animationControl->Walking();
    }
}

void CustomerWaitingChairState::OnEnter() {
    SalonState::OnEnter();
    const Ref<ChairSlot> chair = owner.GetChairSlot();
    if (!chair) {
        return;
    }
    if (chair->waitingType == WaitingType::Sit) {
        animationControl->Sit();
    } else {
        animationControl->Idle();
    }
}

void CustomerReceptionState::OnEnter() {
    SalonState::OnEnter();
    const bool greets = owner.CustomerHeadOfQueue();
    if (greets) {
        animationControl->Hello();
    }
    // One who is not at the head takes the same path with a wait of 0, and so goes to idle without
    // a greeting.
    _greeting = Countdown(owner, greets ? kGreetingDuration : 0)
                    .InRealTime()
                    .Then(animationControl, &CharacterAnimationControl::Idle);
}

void CustomerReceptionState::OnExit() {
    SalonState::OnExit();
    // Otherwise a customer called away within the two seconds would fall into the idle pose while
    // walking.
    _greeting.Kill();
}

void CustomerCareState::OnEnter() {
    SalonState::OnEnter();
    // The enumerator's name selects the animation, so renaming a care changes what is asked for
    // here.
    animationControl->CareAnimate(EnumName(owner.GetTargetExpectationCareType()));
}

void CustomerDropStarState::OnEnter() {
    SalonState::OnEnter();
    animationControl->Bye();
}

} // namespace Game::Orchidia

/*
 * Gives the tutorial steps their behaviour. The base shows the step's item on entry and hides it
 * on exit; derived states add a camera, move the arrow or hide the item early. Each override also
 * calls its base, which the showing and hiding depend on.
 */
#include "salon/tutorials/tutorial_states.h"

#include "salon/camera/camera_manager.h"
#include "salon/care/care_machine.h"
#include "salon/customers/customer.h"
#include "salon/customers/customer_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/tutorials/tutorial_manager.h"

namespace Game::Orchidia {

void TutorialStateBase::OnEnter() {
    SalonState::OnEnter();
    _item->OnEnter(_step);
}

void TutorialStateBase::OnExit() {
    SalonState::OnExit();
    HideItem();
}

void TutorialShowState::OnEnter() {
    TutorialStateBase::OnEnter();
    CameraManager::Instance()->AddCameraToQueue(Item().GetPreviewCam());
}

void CustomerFollowState::OnEnter() {
    TutorialStateBase::OnEnter();
    // Without a customer to follow, the player must stay free to register one.
    if (const auto customer = CustomerManager::Instance()->GetFirstCustomer()) {
        _customer = customer->GetTransform();
        Item().GetPreviewCam()->follow = _customer;
        CameraManager::Instance()->SetPermanentCamera(Item().GetPreviewCam());
    }
}

void CustomerFollowState::OnLogic() {
    TutorialStateBase::OnLogic();
    if (_customer) {
        Transform& arrow = Item().arrow->GetTransform();
        // Follows on the ground only and keeps the arrow's height: a customer at (4, 0, 7) and an
        // arrow at height 3 give (4, 3, 7).
        arrow.SetPosition(Flat(_customer->Position()) + kUp * arrow.Position().y);
    }
}

void CustomerFollowState::OnExit() {
    CameraManager::Instance()->TurnInitialCamera();
    TutorialStateBase::OnExit();
}

void CareCustomerState::OnLogic() {
    TutorialShowState::OnLogic();
    // If the first customer sits at another machine, this one can be empty from the start, and the
    // item goes on the first pass.
    if (!_completed && !_manager.firstCareMachine->HasACustomer()) {
        _completed = true;
        HideItem();
    }
}

void TakeStarState::OnLogic() {
    TutorialShowState::OnLogic();
    // Exclusive: 10 stars keep the item, 11 hide it.
    if (PlayerLevelManager::Instance()->GetStarAmount() > kStarsToExceed) {
        HideItem();
        _manager.ActivateSecondaryCareMachine();
        // Ends the updates that drive this state, so the branch isn't repeated.
        _manager.SetEnabled(false);
    }
}

} // namespace Game::Orchidia

/*
 * Switches the door's animator bool as a collider with the right tag enters or leaves the trigger.
 * The opener type decides whether a camera's priority and a popup follow along, and both handlers
 * ask the same two predicates for that. The animator fetched at the start must be there before the
 * first trigger call.
 */
#include "game_shell/doors/door_opener.h"

#include "game_shell/tags.h"

namespace Game {
namespace {

constexpr int kOpen = AnimatorId("Open");
constexpr int kLookerPriority = 100;

} // namespace

void DoorOpener::OnStart() {
    _animator = GetComponent<Animator>();
    // The enumerator's own name is the trigger's name, so renaming one means renaming it in the
    // animator too.
    _animator->SetTrigger(AnimatorId(EnumName(animationType)));
}

void DoorOpener::OnTriggerEnter(Collider& other) {
    if (!Tags::Has(other, Tags::kIdlePlayer)) {
        return;
    }
    _animator->SetBool(kOpen, true);
    if (HasCamera()) {
        lookerCamera->SetPriority(kLookerPriority);
        brain->defaultBlend.seconds = cameraChangeSpeed;
    }
    if (HasPopup()) {
        GetPopup().Show();
    }
}

void DoorOpener::OnTriggerExit(Collider& other) {
    if (!Tags::Has(other, Tags::kIdlePlayer)) {
        return;
    }
    _animator->SetBool(kOpen, false);
    if (HasCamera()) {
        lookerCamera->SetPriority(-kLookerPriority);
    }
    if (HasPopup()) {
        GetPopup().Hide();
    }
}

bool DoorOpener::HasCamera() const {
    return openerType == OpenerType::AnimatedWithCam || openerType == OpenerType::AnimatedWithCamAndUI;
}

bool DoorOpener::HasPopup() const {
    return openerType == OpenerType::AnimatedWithCamAndUI && target->GetObject().IsActive();
}

} // namespace Game

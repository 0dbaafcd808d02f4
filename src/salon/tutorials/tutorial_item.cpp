/*
 * Shows and hides the object of one tutorial step, and hides its arrow while a snapper is in the
 * trigger. Enter and exit calls carry a step number and act only if it is the item's own.
 */
#include "salon/tutorials/tutorial_item.h"

#include "engine/physics/collider.h"
#include "salon/core/snapper.h"

namespace Game::Orchidia {

void TutorialItem::OnEnter(int stateIndex) const {
    if (IsOwnStep(stateIndex, "Enter")) {
        GetObject().SetActive(true);
        if (extraObjects) {
            extraObjects->SetActive(true);
        }
    }
}

void TutorialItem::OnExit(int stateIndex) const {
    if (IsOwnStep(stateIndex, "Exit")) {
        GetObject().SetActive(false);
    }
}

void TutorialItem::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<ISnapper>()) {
        arrow->SetActive(false);
    }
}

void TutorialItem::OnTriggerExit(Collider& other) {
    if (other.GetComponent<ISnapper>() && !dontReopen) {
        arrow->SetActive(true);
    }
}

bool TutorialItem::IsOwnStep(int stateIndex, const char* moment) const {
    // Compared as numbers because two enums share this type: the item for `TakeOil`, 1, must hold
    // `ActivateReception`, also 1. The log below then shows that name.
    if (stateIndex == static_cast<int>(stateType)) {
        return true;
    }
    Log::Error("{} | State type no matching! mine state => {} target state => {}", moment, EnumName(stateType),
               stateIndex);
    return false;
}

} // namespace Game::Orchidia

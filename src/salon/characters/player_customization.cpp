/*
 * Shows the tools listed for a care and remembers that entry, so that the same tools are hidden
 * again later.
 */
#include "salon/characters/player_customization.h"

#include <algorithm>

namespace Game::Orchidia {

void PlayerCustomization::ActivateGadget(CareType careType) {
    DisableGadget();
    // The first entry for the care wins. Without one, the hands stay empty.
    if (const auto found = std::ranges::find(gadgetList, careType, &CareGadget::careType); found != gadgetList.end()) {
        _activeGadget = *found;
        ShowActiveGadget(true);
    }
}

void PlayerCustomization::DisableGadget() {
    if (_activeGadget) {
        ShowActiveGadget(false);
        _activeGadget.reset();
    }
}

// Needs an active gadget, which both callers ensure.
void PlayerCustomization::ShowActiveGadget(bool shown) const {
    for (const Ref<Object>& tool : _activeGadget->gadget) {
        tool->SetActive(shown);
    }
}

} // namespace Game::Orchidia

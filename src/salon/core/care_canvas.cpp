/*
 * Switches between the care sign and the reception sign, so that showing one hides the other.
 */
#include "salon/core/care_canvas.h"

namespace Game::Orchidia {

void CareCanvas::SetCare(CareType targetCareType) const {
    careImage->sprite = careSpriteResource.Of(targetCareType);
    Show(true);
}

void CareCanvas::SetCare() const {
    Show(false);
}

void CareCanvas::Show(bool caring) const {
    careWorkArea->SetActive(caring);
    careImage->SetEnabled(caring);
    receptionWorkArea->SetActive(!caring);
}

} // namespace Game::Orchidia

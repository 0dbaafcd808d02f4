/*
 * Lets the purchase be paid only while the area is still `Locked`.
 */
#include "salon/zones/purchase_zone.h"

#include "salon/areas/improvable_area.h"

namespace Game::Orchidia {

bool PurchaseZone::IsPayable() const {
    return improvableArea->State == ImprovableAreaState::Locked;
}

} // namespace Game::Orchidia

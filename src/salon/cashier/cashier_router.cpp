/*
 * Asks the reception for the cashier's point on each call, so no copy of it is kept here.
 */
#include "salon/cashier/cashier_router.h"

#include "salon/core/map_management.h"
#include "salon/reception/reception.h"

namespace Game::Orchidia {

Ref<Transform> CashierRouter::GetTargetPoint() const {
    return GetTargetState() == CashierState::Idle ? MapManagement::Instance()->reception->CashierPoint() : nullptr;
}

} // namespace Game::Orchidia

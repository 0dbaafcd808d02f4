/*
 * Puts the cashier under the reception's cashier point and sends her there, both on purchase and
 * on the start of a session in which the area is already unlocked. The analytics event belongs to
 * the purchase alone, so later sessions do not repeat it.
 */
#include "salon/cashier/cashier_area.h"

#include "framework/managers/analytics_manager.h"
#include "salon/cashier/cashier.h"
#include "salon/core/map_management.h"
#include "salon/reception/reception.h"

namespace Game::Orchidia {

bool CashierArea::CashierClaimed() const {
    return State == ImprovableAreaState::Unlocked;
}

void CashierArea::ClaimCashier() {
    SendCashierToReception();
    AnalyticsManager::Instance()->SendEvent({"stage_1", "cashier", "hire", "Dollar", "buy"});
}

void CashierArea::OnStart() {
    if (CashierClaimed()) {
        SendCashierToReception();
    }
}

void CashierArea::SendCashierToReception() const {
    cashier->GetTransform().SetParent(MapManagement::Instance()->reception->CashierPoint());
    cashier->GoToReception();
}

} // namespace Game::Orchidia

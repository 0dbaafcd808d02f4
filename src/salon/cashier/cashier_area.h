#pragma once

#include "salon/areas/improvable_area.h"

namespace Game::Orchidia {

class Cashier;

/// Buying this area hires the cashier.
class CashierArea final : public ImprovableArea {
public:
    Ref<Cashier> cashier;

    bool CashierClaimed() const;
    /// For the area's purchase.
    void ClaimCashier();

private:
    void OnStart() override;

    void SendCashierToReception() const;
};

} // namespace Game::Orchidia

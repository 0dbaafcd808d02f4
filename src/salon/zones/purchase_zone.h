#pragma once

#include "salon/zones/payment_zone.h"

namespace Game::Orchidia {

/// Pays for an area.
class PurchaseZone final : public PaymentZone {
public:
    /// Pulses with each payment.
    Ref<Transform> scaleTransform;
    Ref<Label> priceText;

    PurchaseZone() : PaymentZone(ImprovableAreaState::Unlocked) {}

    void UpdateContent() override { ShowPrice(*priceText); }

private:
    bool IsPayable() const override;
    Transform& PulsedTransform() const override { return *scaleTransform; }
};

} // namespace Game::Orchidia

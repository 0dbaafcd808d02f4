#pragma once

#include "salon/zones/payment_zone.h"

namespace Game::Orchidia {

/// Pays for an area's upgrade, once the player has the level for it.
class UpgradeZone final : public PaymentZone {
public:
    /// The price and the picture; hidden while the player's level is too low.
    Ref<Object> content;
    Ref<Label> upgradePriceText;

    UpgradeZone() : PaymentZone(ImprovableAreaState::Upgraded) {}

    void UpdateContent() override;
    /// Hides the zone when the area has no further upgrade.
    void StartTransfer(Ref<ISnapper> snapper) override;
    /// Reveals the zone when its level is first reached or passed.
    void OnPlayerLevelUp(int playerLevel);

private:
    void OnStart() override;

    bool IsPayable() const override { return _purchasable; }
    Transform& PulsedTransform() const override { return GetTransform(); }

    int _requiredPlayerLevel = 0;
    bool _purchasable = false;
};

} // namespace Game::Orchidia

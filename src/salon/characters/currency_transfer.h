#pragma once

#include "engine/tween/tween.h"
#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class ITransferZone;

/// Pays a zone from the wallet in ten pulses, each of which flies a bill from the player to the zone.
class CurrencyTransfer final : public Component {
public:
    /// Seconds per pulse.
    float currencySpawnRate = 0;

    /// Pays the price, or as much of it as the wallet holds. Replaces a payment that is running.
    void StartTransfer(Ref<ITransferZone> zone, CurrencyType currencyType, int placePrice);
    /// What has been paid stays paid.
    void StopTransfer() { _transferTween.Kill(); }

private:
    static constexpr int kCurrencyFeedbackCount = 10;

    void WaitForPulse();
    void Pulse();
    void ReleaseCurrencyTween(int share) const;

    Tween _transferTween;
    Ref<ITransferZone> _transferZone;
    CurrencyType _currencyType{};
    int _currentFeedbackCount = 0;
    /// Every pulse pays this, and the first `_remaining` of them one more.
    int _additionQuantity = 0;
    int _remaining = 0;
};

} // namespace Game::Orchidia

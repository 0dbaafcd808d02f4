#pragma once

#include "salon/prelude.h"

namespace Game::Orchidia {

class ISnapper;

/// A zone that a character's `CurrencyTransfer` pays in pulses.
class ITransferZone {
public:
    virtual ~ITransferZone() = default;

    /// Where the flying bills land.
    virtual Ref<Transform> GetTransferPoint() const = 0;
    /// Refreshes the price.
    virtual void UpdateContent() = 0;
    /// One pulse: takes that much from the wallet and books it.
    virtual void StartPaymentSequence(int additionQuantity) = 0;
    /// The pulses are over, or were stopped.
    virtual void StopPaymentEffect() = 0;
    /// The character has entered.
    virtual void StartTransfer(Ref<ISnapper> snapper) = 0;
    /// The character has left.
    virtual void StopTransfer(Ref<ISnapper> snapper) = 0;
};

} // namespace Game::Orchidia

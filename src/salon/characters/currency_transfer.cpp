/*
 * Splits a payment into shares and hands them to the zone one pulse at a time. `StartTransfer`
 * works out the shares, and `Pulse` then schedules its own successor until the count is reached.
 * Since `_transferTween` holds the single pending pulse, killing it ends the chain.
 */
#include "salon/characters/currency_transfer.h"

#include <algorithm>

#include "framework/managers/feedback_manager.h"
#include "framework/managers/sound_manager.h"
#include "salon/core/default_keys.h"
#include "salon/earnings/currency_tween.h"
#include "salon/earnings/pool_manager.h"
#include "salon/economy/currency_manager.h"
#include "salon/zones/transfer_zone.h"

namespace Game::Orchidia {

void CurrencyTransfer::StartTransfer(Ref<ITransferZone> zone, CurrencyType currencyType, int placePrice) {
    const int price = std::min(placePrice, CurrencyManager::Instance()->GetAmount(currencyType));
    // A price of 47 gives 4 with 7 left over: seven pulses pay 5 and three pay 4. A price of 3
    // gives three pulses of 1 and seven of 0, which still fly a bill.
    _additionQuantity = price / kCurrencyFeedbackCount;
    _remaining = price % kCurrencyFeedbackCount;
    _transferZone = zone;
    _currencyType = currencyType;
    _currentFeedbackCount = 0;
    WaitForPulse();
}

void CurrencyTransfer::WaitForPulse() {
    _transferTween.Kill();
    _transferTween = Countdown(this, currencySpawnRate).Then(this, &CurrencyTransfer::Pulse);
}

void CurrencyTransfer::Pulse() {
    const int share = _additionQuantity + (_currentFeedbackCount < _remaining ? 1 : 0);
    const bool last = ++_currentFeedbackCount == kCurrencyFeedbackCount;
    // Scheduled before the share is paid, so that a `StopTransfer` called during the payment also
    // cancels the next pulse.
    if (!last) {
        WaitForPulse();
    }
    // The money may have been spent in a popup since the payment began.
    ReleaseCurrencyTween(std::min(share, CurrencyManager::Instance()->GetAmount(_currencyType)));
    if (last) {
        _transferZone->StopPaymentEffect();
    }
}

void CurrencyTransfer::ReleaseCurrencyTween(int share) const {
    const auto bill = PoolManager::Instance()->GetItem<CurrencyTween>(DefaultKeys::TransferCurrencyPoolIndex);
    bill->GetTransform().SetPosition(GetTransform().Position());
    bill->To(_transferZone->GetTransferPoint());
    _transferZone->StartPaymentSequence(share);
    SoundManager::Instance()->PlaySound(SoundSlot::kMoneyTransfer);
    FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
}

} // namespace Game::Orchidia

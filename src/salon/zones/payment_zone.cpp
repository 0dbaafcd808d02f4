/*
 * Runs the payment for one state of an area. `StartTransfer` hands the outstanding sum to the
 * character's `CurrencyTransfer`, `StartPaymentSequence` books each pulse with the area and the
 * wallet, and `StopPaymentEffect` ends the run and saves the total. `_transferDidStart` keeps a
 * second run from starting in between.
 */
#include "salon/zones/payment_zone.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "salon/areas/improvable_area.h"
#include "salon/characters/currency_transfer.h"
#include "salon/core/snapper.h"
#include "salon/economy/currency_manager.h"

namespace Game::Orchidia {
namespace {

constexpr float kPulseScale = 1.25f;
constexpr float kPulseUpSeconds = 0.1f;
constexpr float kPulseDownSeconds = 0.08f;

CurrencyTransfer& TransferOf(const ISnapper& snapper) {
    return *snapper.SceneObject().GetComponent<CurrencyTransfer>();
}

} // namespace

void PaymentZone::OnStart() {
    LoadAmounts();
    UpdateContent();
}

void PaymentZone::StartTransfer(Ref<ISnapper> snapper) {
    if (_transferDidStart || !IsPayable()) {
        return;
    }
    LoadAmounts();
    const CurrencyType currency = improvableArea->areaItem->purchaseCurrencyType;
    // With a cost of 100 and 30 paid, 70 is left to transfer. When nothing is left, the sum is
    // only saved again, which needs no money in the wallet.
    if (const int remaining = _areaPurchaseCost - _paidAmount; remaining <= 0) {
        improvableArea->SavePaidAmount(_paidFor, _paidAmount);
    } else if (CurrencyManager::Instance()->GetAmount(currency) > 0) {
        TransferOf(*snapper).StartTransfer(this, currency, remaining);
        _transferDidStart = true;
    }
}

void PaymentZone::StartPaymentSequence(int additionQuantity) {
    if (!IsPayable()) {
        return;
    }
    Transform& pulsed = PulsedTransform();
    // A pulse lasts 0.18 seconds, and one that comes sooner replaces it. Both scales derive from
    // the resting scale, not the current one, so quick pulses do not add up.
    _scaleFeedbackTween.Kill();
    _scaleFeedbackTween = Sequence(this)
                              .Append(ScaleTo(pulsed, scaleTransformInitialScale * kPulseScale, kPulseUpSeconds))
                              .Append(ScaleTo(pulsed, scaleTransformInitialScale, kPulseDownSeconds));

    _paidAmount += additionQuantity;
    improvableArea->RecordPaidAmount(_paidFor, _paidAmount);
    CurrencyManager::Instance()->RemoveAmount(improvableArea->areaItem->purchaseCurrencyType, additionQuantity);
    UpdateContent();
}

void PaymentZone::StopPaymentEffect() {
    // Cleared even if the zone is no longer payable; otherwise `StartTransfer` would refuse from
    // then on.
    _transferDidStart = false;
    if (!IsPayable()) {
        return;
    }
    _scaleFeedbackTween.Kill();
    PulsedTransform().SetLocalScale(scaleTransformInitialScale);
    GetTransform().SetLocalScale(1);
    improvableArea->SavePaidAmount(_paidFor, _paidAmount);
}

void PaymentZone::StopTransfer(Ref<ISnapper> snapper) {
    if (_transferDidStart) {
        StopPaymentEffect();
        TransferOf(*snapper).StopTransfer();
    }
}

void PaymentZone::ShowPrice(Label& label) const {
    // Overpayment shows as 0: a cost of 100 with 120 paid gives -20, which is raised to 0.
    label.SetText(std::to_string(std::max(_areaPurchaseCost - _paidAmount, 0)));
}

void PaymentZone::LoadAmounts() {
    _areaPurchaseCost = improvableArea->GetAreaProcessCost(_paidFor);
    _paidAmount = improvableArea->GetPaidAmount(_paidFor);
}

} // namespace Game::Orchidia

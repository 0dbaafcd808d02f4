#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "salon/core/salon_types.h"
#include "salon/zones/interaction_zone.h"
#include "salon/zones/transfer_zone.h"

namespace Game::Orchidia {

class ImprovableArea;

/// Takes the price of one state of an area. What has been paid is saved before it leaves the wallet.
class PaymentZone : public InteractionZone, public ITransferZone {
public:
    Ref<ImprovableArea> improvableArea;
    Ref<Transform> transferPoint;
    /// The resting scale of what pulses with each payment.
    Vec3 scaleTransformInitialScale = kOne;

    Ref<Transform> GetTransferPoint() const override { return transferPoint; }
    void StartPaymentSequence(int additionQuantity) override;
    void StopPaymentEffect() override;
    void StartTransfer(Ref<ISnapper> snapper) override;
    void StopTransfer(Ref<ISnapper> snapper) override;

protected:
    explicit PaymentZone(ImprovableAreaState paidFor) : _paidFor(paidFor) {}

    void OnStart() override;

    void ShowPrice(Label& label) const;

private:
    /// Whether the area takes this payment now.
    virtual bool IsPayable() const = 0;
    virtual Transform& PulsedTransform() const = 0;

    void LoadAmounts();

    ImprovableAreaState _paidFor;
    Tween _scaleFeedbackTween;
    int _areaPurchaseCost = 0;
    int _paidAmount = 0;
    bool _transferDidStart = false;
};

} // namespace Game::Orchidia

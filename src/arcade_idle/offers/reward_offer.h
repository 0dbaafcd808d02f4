#pragma once

#include "arcade_idle/prelude.h"

namespace VeskStudio::ArcadeIdleSystem {

class RewardPopupZone;

enum class RewardOfferType { Hoverboard, MoneyBag, Cashier };
DESCRIBE_ENUM(RewardOfferType, Hoverboard, MoneyBag, Cashier)

/// What is saved of a type of offer.
struct RewardOfferData {
    bool didCamTransitionShown = false;

    static void Describe(auto& type) { type.Field("didCamTransitionShown", &RewardOfferData::didCamTransitionShown); }
};

/// An object in the level that offers a reward, and when it comes and goes.
class RewardOffer final : public Entity {
public:
    /// Whether it stays for good once the onboarding is done. Build such an object inactive.
    bool isNoneConsumable = false;
    /// Seconds until it first appears, until it hides, and until it is back.
    float spawnDuration = 0;
    float hideDuration = 60;
    float repeatDuration = 0;
    Ref<Object> offerObject;
    /// Optional.
    Ref<RewardPopupZone> rewardPopupZone;

    /// Starts to watch the popup. Calling it again does no harm.
    void Init();
    void SetDurations(int fireTime, int repeatTime);
    /// Does nothing while the popup is open.
    void Show(bool isActive) const;

    bool IsRewardPopupShown() const { return _isRewardPopupShown; }
    void OnPopupDidShow() { _isRewardPopupShown = true; }
    void OnPopupDidHide() { _isRewardPopupShown = false; }

private:
    bool _isRewardPopupShown = false;
};

} // namespace VeskStudio::ArcadeIdleSystem

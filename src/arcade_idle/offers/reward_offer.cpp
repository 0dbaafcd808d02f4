/*
 * Shows and hides an offer's object, but holds it still while its popup is open, which it learns
 * from the popup's signals once `Init` has connected them.
 */
#include "arcade_idle/offers/reward_offer.h"

#include "arcade_idle/offers/reward_popup_zone.h"

namespace VeskStudio::ArcadeIdleSystem {

void RewardOffer::Init() {
    if (!rewardPopupZone) {
        return;
    }
    Popup& popup = *rewardPopupZone->popup;
    // Disconnecting first leaves one connection per signal, as `SetDurations` runs `Init` again.
    popup.onDidShow.Disconnect(this);
    popup.onDidShow.Connect(this, &RewardOffer::OnPopupDidShow);
    popup.onDidHide.Disconnect(this);
    popup.onDidHide.Connect(this, &RewardOffer::OnPopupDidHide);
}

void RewardOffer::SetDurations(int fireTime, int repeatTime) {
    spawnDuration = static_cast<float>(fireTime);
    repeatDuration = static_cast<float>(repeatTime);
    Init();
}

void RewardOffer::Show(bool isActive) const {
    // A call that comes while the popup is open is dropped, not made up for when it closes.
    if (!_isRewardPopupShown) {
        offerObject->SetActive(isActive);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Shows the next level of one upgrade track and sells it. `UpdateUI` fills the texts, the button
 * and the star highlights from the building's record, while the popup's signal starts the star
 * animation after a delay. A click hands the purchase to the building, whose callback refreshes
 * the view and hides the popup at the top level.
 */
#include "arcade_idle/buildings/building_upgrade_popup.h"

#include <cmath>

#include "arcade_idle/buildings/building.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "engine/tween/tweens.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr int kHighlightChild = 1;
constexpr float kStarsDelay = 0.25f;
constexpr float kStarSwell = 1.25f;

// The gain is the share cut from the duration: going from 4 seconds to 3 gives 100 - 75 = 25,
// shown as "+25.00%". A current duration of zero reads as no gain. Negative values that would
// round to zero get no minus sign.
std::string SpeedGainText(float newDuration, float duration) {
    const float percent = duration > 0 ? 100 - newDuration * 100 / duration : 0;
    return fmt::format("Production Speed +{}{:05.2f}%", percent <= -0.005f ? "-" : "", std::abs(percent));
}

} // namespace

void BuildingUpgradePopup::OnEnable() {
    popup->onWillShow.Connect(this, &BuildingUpgradePopup::OnPopupWillShow);
}

void BuildingUpgradePopup::OnStart() {
    GetBuilding();
    if (!stars.empty()) {
        // The first star's highlight sets the scale for all the stars. Without stars, `_starScale`
        // stays at one.
        _starScale = stars.front()->GetTransform().Child(kHighlightChild).LocalScale();
    }
    for (const Ref<Object>& star : stars) {
        star->SetActive(false);
    }
}

void BuildingUpgradePopup::OnDisable() {
    if (popup) {
        popup->onWillShow.Disconnect(this, &BuildingUpgradePopup::OnPopupWillShow);
    }
}

Building& BuildingUpgradePopup::GetBuilding() {
    if (!building) {
        building = GetComponentInParent<Building>();
    }
    return *building;
}

const IdleLevelUpgrade* BuildingUpgradePopup::UpgradeData() {
    const auto& record = GetBuilding().persistData;
    return record ? record->GetUpgradeBy(upgradeType) : nullptr;
}

void BuildingUpgradePopup::OnPopupWillShow() {
    // The call goes by name, so this string must match the one registered in `Describe`.
    CallAfter(kStarsDelay, "OpenAnimations");
}

void BuildingUpgradePopup::OpenAnimations() {
    const Sequence sequence(this);
    for (const Ref<Object>& star : stars) {
        star->SetActive(true);
        const Ref<Transform> transform = star->GetTransform();
        // The swell goes to 1.25 times the stored scale, and this follow-up brings the star back
        // to the scale itself.
        const auto settle = [this, transform] {
            ScaleTo(transform, _starScale, itemOpenDuration).With(Ease::OutBounce);
        };
        sequence.Append(
            ScaleTo(transform, _starScale * kStarSwell, itemOpenDuration).With(Ease::InOutSine).Then(this, settle));
    }
}

void BuildingUpgradePopup::UpdateUI() {
    const IdleLevelUpgrade* track = UpgradeData();
    if (!track || track->list.empty()) {
        return;
    }
    const bool isMax = track->IsMaxLevel();
    // At the top level there is no next slot, so the last one supplies the texts and the button is
    // disabled. The check for an empty list above is what makes `back()` valid.
    const IdleUpgradeSlot& slot = isMax ? track->list.back() : *track->NextUpgradeSlot();
    // The level on offer is shown, not the one owned: a track at level 2 reads "LEVEL 3", but at
    // its maximum of 5 it reads "LEVEL 5".
    levelText->SetText(fmt::format("LEVEL {}", track->level + (isMax ? 0 : 1)));
    upgradeButton->SetText(fmt::format("${}", slot.cost.amount));
    upgradeButton->SetIsEnabled(!isMax && IdleInventory::CanBuy(slot.cost.amount));
    // `building` can be used directly, because `UpgradeData` has already filled it in through
    // `GetBuilding`.
    descriptionText->SetText(SpeedGainText(slot.value, building->persistData->produceDuration));
    for (int i = 0; i < std::ssize(stars); ++i) {
        ToggleStar(*stars[i], i < track->level);
    }
}

void BuildingUpgradePopup::ToggleStar(const Object& star, bool isHighlighted) {
    star.GetTransform().Child(kHighlightChild).GetObject().SetActive(isHighlighted);
}

void BuildingUpgradePopup::UpgradeButtonClick() {
    GetBuilding().UpgradeLevel(upgradeType, [this] {
        UpdateUI();
        if (UpgradeData()->IsMaxLevel()) {
            popup->Hide();
        }
    });
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Shows what a building or its next level still costs, and passes the zone's ready moments on to a
 * listener. `SetBuildingData` takes the record and derives the kind of price from it, but draws
 * nothing. `UpdateFields` then draws the price and shows or hides the zone.
 */
#include "arcade_idle/zones/drop_zone.h"

namespace VeskStudio::ArcadeIdleSystem {

void DropZone::HandleAction(const ZoneAction& action) {
    // Only a rewarded zone shows the wait on its bar. For a currency the bar shows the share paid,
    // which `ShowPrice` sets and the wait must not overwrite.
    if (zoneType == CostType::Rewarded) {
        zoneUI.ChangeProgressBar(action.progress, 0);
    }
    if (action.zoneState == ZoneState::ReadyForAction && listener) {
        listener->DropZoneHandle(this);
    }
}

void DropZone::SetBuildingData(std::shared_ptr<BuildingPersistData> data) {
    _buildingPersistData = std::move(data);
    if (const Cost* price = _buildingPersistData ? Price() : nullptr) {
        // Any cost type other than `Rewarded` counts as `Currency`. Without a price the zone keeps
        // the type it had.
        zoneType = price->costType == CostType::Rewarded ? CostType::Rewarded : CostType::Currency;
    }
}

// Needs a record, so callers check for one first.
const Cost* DropZone::Price() const {
    if (!isLevelUpgrade) {
        return &_buildingPersistData->cost;
    }
    const IdleLevelUpgrade* track = _buildingPersistData->GetUpgradeBy(BuildingUpgradeType::ProduceDuration);
    const IdleUpgradeSlot* next = track ? track->NextUpgradeSlot() : nullptr;
    return next ? &next->cost : nullptr;
}

void DropZone::ShowPrice() const {
    const bool isRewarded = zoneType == CostType::Rewarded;
    zoneUI.ShowPriceKind(isRewarded);
    if (const auto currency = _buildingPersistData->cost.currency) {
        zoneUI.SetIcon(currency->icon);
    }
    const Cost* price = Price();
    if (!price) {
        return;
    }

    const std::string text = isRewarded ? fmt::format("{}/{}", price->paidRewardAmount, price->rewardAmount)
                                        : fmt::format("{}", price->RemainingAmount());
    if (isRewarded && !isLevelUpgrade) {
        zoneUI.SetRewardText(text);
    } else {
        zoneUI.SetCostText(text);
    }
    if (isLevelUpgrade) {
        // The track is not checked for null here, because with `isLevelUpgrade` set `Price` has
        // found one. Level 2 reads "UPGRADE LEVEL3".
        const int level = _buildingPersistData->GetUpgradeBy(BuildingUpgradeType::ProduceDuration)->level;
        zoneUI.SetUpgradeText(fmt::format("UPGRADE LEVEL{}", level + 1));
    }
    if (!isRewarded) {
        // With 30 of 120 paid, the bar stands at 0.25.
        zoneUI.ChangeProgressBar(
            InverseLerp(0, static_cast<float>(price->amount), static_cast<float>(price->paidAmount)), 0);
    }
}

Routine DropZone::UpdateFields(bool isFirstLoad, float animateDuration, bool isClose,
                               std::function<void()> onComplete) {
    // The routine is its starter's, and may outlive the zone.
    const Ref self = this;
    if (_buildingPersistData) {
        ShowPrice();
        if (zoneType != CostType::Rewarded && Price()) {
            co_await NextFrame();
        }
        const float duration = isFirstLoad ? 0 : animateDuration;
        // The zone may have gone during the frame waited above, so it is tested again before use.
        if (self && isClose) {
            co_await self->HideZone(duration);
        } else if (self) {
            self->ShowZone(duration);
        }
    }
    // Also runs without a record or after the zone has gone, since the callback belongs to the
    // routine itself.
    if (onComplete) {
        onComplete();
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

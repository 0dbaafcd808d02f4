#include "salon/supplies/truck_area.h"

#include <algorithm>

#include "salon/areas/zone_controller.h"
#include "salon/supplies/truck.h"

namespace Game::Orchidia {

void TruckArea::OnStart() {
    ReadTables();
    if (State != ImprovableAreaState::Disable) {
        StartDeliveryCountdown();
    }
}

void TruckArea::StartDeliveryCountdown() {
    _deliveryTween.Kill();
    _deliveryTween = Countdown(this, _deliveryFrequency).Then(this, &TruckArea::DeliverNow);
}

void TruckArea::DeliverNow() {
    _deliveryTween.Kill();
    truck->OutOfStock(_spawnBottleAmount);
}

void TruckArea::LockedArea() const {
    truck->ActivateAniamte();
}

// The level is raised first: an end of the game in between must not lose an upgrade that is no longer on offer.
void TruckArea::UpdateTruck() {
    improvableUpgrade->IncreaseUpgradeLevel();
    areaItem->SetUpgradableStatus(false);
    areaItem->SetHasBeenUpgraded(true);
    zoneController->CloseAll();
    ReadTables();
}

void TruckArea::ReadTables() {
    const int level = GetUpgradeLevel();
    _spawnBottleAmount = TruncateToInt(bottleAmountValue.GetValue(level));
    _deliveryFrequency = std::trunc(deliveryDurationValue.GetValue(level));
}

} // namespace Game::Orchidia

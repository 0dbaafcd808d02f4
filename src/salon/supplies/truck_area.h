#pragma once

#include "engine/tween/tween.h"
#include "salon/areas/improvable_area.h"

namespace Game::Orchidia {

class Truck;

/// Sends for the truck on a timer. Its upgrade has no popup, and leaves it `Unlocked`.
class TruckArea final : public ImprovableArea {
public:
    /// By upgrade level: the items of a delivery, and the seconds between the truck's leaving and its setting off
    /// again.
    UpgradeValue bottleAmountValue;
    UpgradeValue deliveryDurationValue;
    Ref<Truck> truck;

    void StartDeliveryCountdown();
    /// Sends for the truck without waiting for the countdown.
    void DeliverNow();
    void LockedArea() const;
    /// The upgrade has been paid. A countdown that is running keeps its time.
    void UpdateTruck();

private:
    void OnStart() override;

    void ReadTables();

    int _spawnBottleAmount = 0;
    float _deliveryFrequency = 0;
    Tween _deliveryTween;
};

} // namespace Game::Orchidia

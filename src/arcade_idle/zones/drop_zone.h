#pragma once

#include <functional>
#include <memory>

#include "arcade_idle/records/building_persist_data.h"
#include "arcade_idle/zones/zone.h"
#include "arcade_idle/zones/zone_ui.h"

namespace VeskStudio::ArcadeIdleSystem {

class DropZone;

/// Takes the ready moments of a drop zone.
class IDropZone {
public:
    virtual ~IDropZone() = default;
    virtual void DropZoneHandle(Ref<DropZone> zone) = 0;
};

/// Where a building is paid for. It shows the price, and any move in it counts as leaving.
class DropZone final : public Zone {
public:
    /// `Currency` or `Rewarded`; it follows the record.
    CostType zoneType = CostType::Currency;
    /// Whether it shows the price of the next `ProduceDuration` level, in place of the building's.
    bool isLevelUpgrade = false;
    ZoneUI zoneUI;
    Ref<IDropZone> listener;

    void SetBuildingData(std::shared_ptr<BuildingPersistData> data);
    /// Shows what is left to pay, and then the zone, or with `isClose` hides it. `onComplete` waits for a hiding only.
    /// Start it on something that stays active.
    Routine UpdateFields(bool isFirstLoad, float animateDuration, bool isClose, std::function<void()> onComplete = {});

    void OnEnable() override { onZoneAction.Connect(this, &DropZone::HandleAction); }
    void OnDisable() override { onZoneAction.Disconnect(this, &DropZone::HandleAction); }

private:
    void OnVisitorMove(const Visitor& visitor) override { OnVisitorExit(visitor); }
    void HandleAction(const ZoneAction& action);
    /// Null when there is no level left to sell.
    const Cost* Price() const;
    void ShowPrice() const;

    std::shared_ptr<BuildingPersistData> _buildingPersistData;
};

} // namespace VeskStudio::ArcadeIdleSystem

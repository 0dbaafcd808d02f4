#pragma once

#include "apps/salon/builders/area_builder.h"
#include "salon/supplies/machine_storage.h"
#include "salon/supplies/storage.h"
#include "salon/supplies/trash.h"
#include "salon/supplies/truck.h"
#include "salon/supplies/truck_area.h"

namespace Game::Orchidia {

/// The truck's area, and by its upgrade level the bottles of a delivery and the seconds between deliveries.
/// The area's one upgrade content needs only a price.
struct TruckItem {
    UpgradableAreaItem area;
    UpgradeValue bottleAmount;
    UpgradeValue deliveryDuration;

    static void Describe(auto& type) {
        type.Field("area", &TruckItem::area);
        type.Field("bottleAmount", &TruckItem::bottleAmount);
        type.Field("deliveryDuration", &TruckItem::deliveryDuration);
    }
    void Validate(const JsonReader& json) const;
};

/// In the parent's space.
struct TruckPlan {
    /// The oil rack. The area is paid for, and the oil fetched, in front of it.
    Vec3 rack;
    /// Where the van parks, on a road along +z that runs `roadLength` either way.
    Vec3 stop;
    float roadLength = 12;
    /// From the rack.
    Vec3 upgradeSpot{0, 0, -3};
};

/// Its first delivery sets off as soon as it is bought.
Ref<TruckArea> AddTruckArea(Object& parent, const TruckPlan& plan, const TruckItem& item);

/// The bin, with its zone in front. Keep that off the ways of those who carry oil.
Ref<Trash> AddTrash(Object& parent, Vec3 at);

/// The supply of a self-care machine on the parent's origin, which takes one bottle at a time from whoever stands at
/// `zoneAt`. Bind its `onAddedResourceItem` to the machine.
Ref<MachineStorage> AddMachineStorage(Object& parent, Vec3 zoneAt);

} // namespace Game::Orchidia

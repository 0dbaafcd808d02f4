#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/salon/builders/care_builder.h"
#include "apps/salon/builders/supply_builders.h"

namespace Game::Orchidia {

/// A care and its two machines.
struct CareItem {
    CareType care{};
    CareTuning tuning;
    std::vector<UpgradableAreaItem> machines;

    static void Describe(auto& type) {
        type.Field("care", &CareItem::care);
        type.Field("tuning", &CareItem::tuning);
        type.Field("machines", &CareItem::machines);
    }
    void Validate(const JsonReader& json) const;
};

/// What the purchase of an area leads to. All are IDs of areas.
struct Unlock {
    std::string after;
    /// These go on sale.
    std::vector<std::string> sells;
    /// The upgrades of these are offered.
    std::vector<std::string> upgrades;
    /// These come with it. The first solarium comes with the truck: without oil, its customers would fill the salon
    /// and no more money would come in.
    std::vector<std::string> gives;

    static void Describe(auto& type) {
        type.Field("after", &Unlock::after);
        type.Field("sells", &Unlock::sells);
        type.Field("upgrades", &Unlock::upgrades);
        type.Field("gives", &Unlock::gives);
    }
};

/// Everything that stands in the salon, with its price, and the order in which it goes on sale.
struct AreaTable {
    UpgradableAreaItem reception;
    UpgradableAreaItem cashier;
    UpgradableAreaItem workersCorner;
    TruckItem truck;
    /// Hair, nails, spa.
    std::vector<UpgradableAreaItem> stages;
    /// In the order of `CareType`. The tutorial sells the reception and the first two machines.
    std::vector<CareItem> cares;
    /// In the order of play.
    std::vector<Unlock> unlocks;

    /// Something done to every area, with the reader of its place in the table, so that a complaint about the area
    /// names it, and the care that it gives if it is a machine.
    using AreaVisit = std::function<void(const UpgradableAreaItem&, const JsonReader&, const CareItem*)>;
    void ForEachArea(const JsonReader& json, const AreaVisit& visit) const;

    static void Describe(auto& type) {
        type.Field("reception", &AreaTable::reception);
        type.Field("cashier", &AreaTable::cashier);
        type.Field("workersCorner", &AreaTable::workersCorner);
        type.Field("truck", &AreaTable::truck);
        type.Field("stages", &AreaTable::stages);
        type.Field("cares", &AreaTable::cares);
        type.Field("unlocks", &AreaTable::unlocks);
    }
    /// Also that every area and every upgrade is reached, and no machine before its stage.
    void Validate(const JsonReader& json) const;
};

} // namespace Game::Orchidia

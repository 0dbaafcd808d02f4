#include "apps/salon/level/area_table.h"

#include <map>
#include <set>

#include "apps/salon/building/floor_plan.h"
#include "engine/json/json_reader.h"

namespace Game::Orchidia {
namespace {

/// Plays through the unlocks, noting for each area what has been bought by the time that it can be.
class Walkthrough {
public:
    Walkthrough(const AreaTable& table, const JsonReader& json) : _json(json) {
        for (const UpgradableAreaItem* item : table.All()) {
            Require(_ids.insert(item->ID).second, "one area, not two, with the ID", item->ID);
            if (item->initialAreaState != ImprovableAreaState::Disable) {
                _before[item->ID];
            }
        }
        for (const auto& soldByTutorial : {table.reception, table.cares[0].machines[0], table.cares[0].machines[1]}) {
            _before[soldByTutorial.ID] = {table.stages[0].ID};
        }
        for (const Unlock& unlock : table.unlocks) {
            Follow(unlock);
        }
    }

    void RequireReached(const UpgradableAreaItem& item) const {
        Require(_before.contains(item.ID), "an unlock that sells or gives", item.ID);
        Require(item.upgradeContents.empty() || _upgraded.contains(item.ID), "an unlock that upgrades", item.ID);
    }

    void RequireOrder(const std::string& first, const std::string& second) const {
        Require(_before.at(second).contains(first), fmt::format("'{}' to be bought before", first), second);
    }

private:
    void Follow(const Unlock& unlock) {
        Require(_before.contains(unlock.after), "an earlier unlock that sells", unlock.after);
        std::set<std::string> bought = _before.at(unlock.after);
        bought.insert(unlock.after);
        for (const auto& ids : {unlock.sells, unlock.gives}) {
            for (const std::string& id : ids) {
                Require(_ids.contains(id), "an area with the ID", id);
                Require(_before.emplace(id, bought).second, "only one way to", id);
            }
        }
        for (const std::string& id : unlock.upgrades) {
            Require(_before.contains(id), "an earlier unlock that sells", id);
            Require(id != unlock.after, "another area's purchase to offer the upgrade of", id);
            _upgraded.insert(id);
        }
    }

    void Require(bool condition, std::string_view expected, const std::string& id) const {
        _json.Require(condition, "unlocks", fmt::format("{} '{}'", expected, id));
    }

    const JsonReader& _json;
    std::set<std::string> _ids;
    std::map<std::string, std::set<std::string>> _before;
    std::set<std::string> _upgraded;
};

} // namespace

void CareItem::Validate(const JsonReader& json) const {
    json.Require(machines.size() == Plan::kColumns.size(), "machines", "two machines");
    for (const UpgradableAreaItem& machine : machines) {
        json.Require(machine.initialEarningMoneyAmount > 0, "machines", "machines that earn at least one bill");
    }
}

std::vector<const UpgradableAreaItem*> AreaTable::All() const {
    std::vector all{&reception, &cashier, &workersCorner, &truck.area};
    for (const UpgradableAreaItem& stage : stages) {
        all.push_back(&stage);
    }
    for (const CareItem& care : cares) {
        for (const UpgradableAreaItem& machine : care.machines) {
            all.push_back(&machine);
        }
    }
    return all;
}

void AreaTable::Validate(const JsonReader& json) const {
    json.Require(stages.size() == Plan::kWings.size(), "stages", "three stages");
    json.Require(cares.size() == Enumerators<CareType>().size(), "cares", "all eight cares");
    for (int i = 0; const CareItem& item : cares) {
        json.Require(item.care == static_cast<CareType>(i++), "cares", "the cares in their usual order");
    }

    const Walkthrough walkthrough(*this, json);
    for (const UpgradableAreaItem* item : All()) {
        walkthrough.RequireReached(*item);
    }
    for (const CareItem& item : cares) {
        for (const UpgradableAreaItem& machine : item.machines) {
            walkthrough.RequireOrder(stages[static_cast<int>(Plan::WingOf(item.care))].ID, machine.ID);
            if (item.care == CareType::Solarium) {
                walkthrough.RequireOrder(truck.area.ID, machine.ID);
            }
        }
    }
}

} // namespace Game::Orchidia

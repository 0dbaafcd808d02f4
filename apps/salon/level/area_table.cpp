/*
 * Checks that a table of areas can be played through. Validate first checks sizes and order,
 * because what follows indexes the stages and cares directly. It then lets Walkthrough simulate
 * the purchases in its constructor, and finally asks it about each area. ForEachArea serves both
 * passes, pairing an area with the reader of its place so that a failure points to the right
 * entry.
 */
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
    // The order of the three steps matters: all IDs are gathered first, then come the areas
    // offered without any unlock, and only then the unlocks, which are checked against both.
    Walkthrough(const AreaTable& table, const JsonReader& json) : _json(json) {
        table.ForEachArea(json, [this](const UpgradableAreaItem& item, const JsonReader& at, const CareItem*) {
            Require(at, _ids.insert(item.ID).second, "one area, not two, with the ID", item.ID);
            if (item.initialAreaState != ImprovableAreaState::Disable) {
                // The lookup alone creates an entry with an empty set: the area can be had, and
                // nothing need be bought before it.
                _before[item.ID];
            }
        });
        // The tutorial sells these without an entry in unlocks. The first stage counts as bought
        // already, so that RequireOrder holds for the two machines.
        for (const auto& soldByTutorial : {table.reception, table.cares[0].machines[0], table.cares[0].machines[1]}) {
            _before[soldByTutorial.ID] = {table.stages[0].ID};
        }
        for (const Unlock& unlock : table.unlocks) {
            Follow(unlock);
        }
    }

    void RequireReached(const UpgradableAreaItem& item, const JsonReader& at) const {
        Require(at, _before.contains(item.ID),
                "an initialAreaState other than Disable, or an entry of unlocks that sells or gives", item.ID);
        Require(at, item.upgradeContents.empty() || _upgraded.contains(item.ID),
                "no upgradeContents, or an entry of unlocks that upgrades", item.ID);
    }

    void RequireOrder(const std::string& first, const UpgradableAreaItem& second, const JsonReader& at) const {
        // Looks the second ID up with `at`, so RequireReached must have passed for it first.
        Require(at, _before.at(second.ID).contains(first), fmt::format("'{}' to be bought before", first), second.ID);
    }

private:
    void Follow(const Unlock& unlock) {
        const JsonReader unlocks = _json.Member("unlocks");
        // Only what earlier entries have reached is known here, so an entry placed before the one
        // that sells its `after` fails.
        Require(unlocks, _before.contains(unlock.after), "an earlier unlock that sells", unlock.after);
        // The new areas inherit the whole chain behind `after`, and `after` itself. If A is on
        // sale from the start, A sells B and B sells C, then C has {A, B}. Purchases on another
        // branch are not counted, since the player may put them off.
        std::set<std::string> bought = _before.at(unlock.after);
        bought.insert(unlock.after);
        for (const auto& ids : {unlock.sells, unlock.gives}) {
            for (const std::string& id : ids) {
                Require(unlocks, _ids.contains(id), "an area with the ID", id);
                // emplace leaves an existing entry alone and reports false, so an area that is
                // already on sale, or given elsewhere, is refused. With a single way to each area,
                // its set is unambiguous.
                Require(unlocks, _before.emplace(id, bought).second, "only one way to", id);
            }
        }
        for (const std::string& id : unlock.upgrades) {
            Require(unlocks, _before.contains(id), "an earlier unlock that sells", id);
            Require(unlocks, id != unlock.after, "another area's purchase to offer the upgrade of", id);
            _upgraded.insert(id);
        }
    }

    // Callers carry on as if the condition held, for example with `_before.at`, and so count on
    // Fail not to return.
    static void Require(const JsonReader& at, bool condition, std::string_view expected, const std::string& id) {
        if (!condition) {
            at.Fail(fmt::format("{} '{}'", expected, id));
        }
    }

    const JsonReader& _json;
    std::set<std::string> _ids;
    // For each area reached so far, the IDs that must have been bought by then. Having a key here
    // is what counts as reached.
    std::map<std::string, std::set<std::string>> _before;
    std::set<std::string> _upgraded;
};

} // namespace

void CareItem::Validate(const JsonReader& json) const {
    // Ties the table to the floor plan, which has one column for each machine of a care.
    json.Require(machines.size() == Plan::kColumns.size(), "machines", "two machines");
    for (const UpgradableAreaItem& machine : machines) {
        json.Require(machine.initialEarningMoneyAmount > 0, "machines", "machines that earn at least one bill");
    }
}

// `json` must be the reader of this same table. The readers handed to `visit` are locals or
// temporaries, so a visit may use them but not keep a reference.
void AreaTable::ForEachArea(const JsonReader& json, const AreaVisit& visit) const {
    visit(reception, json.Member("reception"), nullptr);
    visit(cashier, json.Member("cashier"), nullptr);
    visit(workersCorner, json.Member("workersCorner"), nullptr);
    visit(truck.area, json.Member("truck").Member("area"), nullptr);
    const JsonReader stagesJson = json.Member("stages");
    for (std::size_t i = 0; i < stages.size(); ++i) {
        visit(stages[i], stagesJson.Item(i), nullptr);
    }
    const JsonReader caresJson = json.Member("cares");
    for (std::size_t i = 0; i < cares.size(); ++i) {
        const JsonReader careJson = caresJson.Item(i);
        const JsonReader machinesJson = careJson.Member("machines");
        for (std::size_t j = 0; j < cares[i].machines.size(); ++j) {
            visit(cares[i].machines[j], machinesJson.Item(j), &cares[i]);
        }
    }
}

void AreaTable::Validate(const JsonReader& json) const {
    json.Require(stages.size() == Plan::kWings.size(), "stages", "three stages");
    json.Require(cares.size() == Enumerators<CareType>().size(), "cares", "all eight cares");
    // Compares each care with its index. Walkthrough and ProgressTable rely on this order when
    // they take cares[0] for the tutorial's care.
    for (int i = 0; const CareItem& item : cares) {
        json.Require(item.care == static_cast<CareType>(i++), "cares", "the cares in their usual order");
    }

    const Walkthrough walkthrough(*this, json);
    ForEachArea(json, [&](const UpgradableAreaItem& item, const JsonReader& at, const CareItem* care) {
        walkthrough.RequireReached(item, at);
        if (care) {
            // A machine needs its wing's stage among the purchases before it; a solarium needs the
            // truck there as well.
            walkthrough.RequireOrder(stages[static_cast<int>(Plan::WingOf(care->care))].ID, item, at);
            if (care->care == CareType::Solarium) {
                walkthrough.RequireOrder(truck.area.ID, item, at);
            }
        }
    });
}

} // namespace Game::Orchidia

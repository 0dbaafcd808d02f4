#pragma once

#include <map>
#include <memory>
#include <string>

#include "arcade_idle/inventory/idle_references.h"
#include "arcade_idle/records/building_persist_data.h"
#include "arcade_idle/records/character_persist_data.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Records by item id, none of them null. Buildings and brains share them with the inventory.
template <class Record>
using Records = std::map<std::string, std::shared_ptr<Record>>;

/// The live state of the inventory. Of itself it saves only `currencies`; the records have files of their own.
struct IdleData {
    /// The saved amounts by currency id, those of currencies that are no longer configured included.
    std::map<std::string, int> currencies;
    Records<CharacterPersistData> characters;
    Records<BuildingPersistData> buildings;
    /// The live totals by currency id.
    std::map<std::string, int> currencyTotals;
    Ref<IdleReferences> references;

    /// The state of a new player: nothing of each currency, and a record for each character.
    static IdleData CreateState(Ref<IdleReferences> idleReferences);
    /// After a load: takes the saved amounts as totals, and gives the records their items and remote values.
    void CombineDataAndConfigs();

    /// Merges remote values into a record, which may be null. A value that makes no sense there ends the merge.
    void CombineCharacterRemoteConfigs(const std::shared_ptr<CharacterPersistData>& record) const;
    void CombineBuildingRemoteConfigs(const std::shared_ptr<BuildingPersistData>& record) const;

    /// Gives the currency a total of 0 unless it has one.
    void AddCurrency(const Currency& currency) { currencyTotals.try_emplace(currency.id); }
    /// A total stays between 0 and the largest `int`.
    void AddAmount(const Currency& currency, int amount);
    void ClearAll() { currencyTotals.clear(); }
    /// Copies the totals into `currencies`.
    void Persist();

    static void Describe(auto& type) { type.Field("currencies", &IdleData::currencies); }
};

/// The record of an item; null when it has none, and for no item.
template <class Record>
std::shared_ptr<Record> FindRecord(const Records<Record>& records, Ref<IdleItem> item) {
    const auto found = item ? records.find(item->id) : records.end();
    return found != records.end() ? found->second : nullptr;
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Builds the inventory's state and brings saves, configuration and remote values together.
 * `CreateState` makes the blank state, the saves are then loaded over it, and
 * `CombineDataAndConfigs` turns saved amounts into totals and links each record to its item before
 * merging remote levels. From then on `AddAmount` touches only the live totals, which reach the
 * saved map through `Persist`.
 */
#include "arcade_idle/inventory/idle_data.h"

#include "arcade_idle/records/attempt.h"
#include "framework/remote_config/remote_config_data.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

/// False when there is nothing remote for the record. Throws at a property that is neither `purchase` nor an upgrade.
template <class Record, class ToUpgradeType>
bool MergeRemote(Record& record, const IdleRemoteItems& remote, IdleRemotePropertyType purchase,
                 ToUpgradeType toUpgradeType) {
    const auto entry = remote.find(record.id);
    if (entry == remote.end()) {
        return false;
    }
    for (const auto& [property, levels] : entry->second) {
        if (property == purchase) {
            record.SetRemoteLevels(levels);
        } else {
            // Any other property becomes an upgrade track under its enum name, priced in the
            // currency of the item's own cost. This reads `Item()`, so the record needs its item
            // before the merge.
            record.upgrades.Merge(EnumName(toUpgradeType(property)), levels, record.Item()->cost.currency);
        }
    }
    return true;
}

} // namespace

IdleData IdleData::CreateState(Ref<IdleReferences> idleReferences) {
    IdleData state{.references = idleReferences};
    for (const Ref<Currency>& currency : idleReferences->currencies) {
        state.AddCurrency(*currency);
    }
    for (const Ref<CharacterItem>& item : idleReferences->characters) {
        if (item) {
            // `emplace` keeps the first record when two items share an id.
            state.characters.emplace(item->id, std::make_shared<CharacterPersistData>(item));
        }
    }
    return state;
}

void IdleData::CombineDataAndConfigs() {
    for (const Ref<Currency>& currency : references->currencies) {
        if (const auto saved = currencies.find(currency->id); saved != currencies.end()) {
            // A currency without a saved amount keeps the 0 from `CreateState`, and a saved -5
            // also becomes 0.
            currencyTotals[currency->id] = std::max(saved->second, 0);
        }
    }
    for (const Ref<CharacterItem>& item : references->characters) {
        if (const auto record = FindRecord(characters, item)) {
            // Must come before the merge, which reads the cost and the mutual items through the
            // record's item.
            record->SetItem(item);
            CombineCharacterRemoteConfigs(record);
        }
    }
    for (const Ref<BuildingItem>& item : references->buildings) {
        if (const auto record = FindRecord(buildings, item)) {
            record->SetItem(item);
            CombineBuildingRemoteConfigs(record);
        }
    }
}

void IdleData::CombineCharacterRemoteConfigs(const std::shared_ptr<CharacterPersistData>& record) const {
    Attempt("The remote merge of a character", [&] {
        const IdleRemoteItems& remote = RemoteConfigData::Current().configs.characters;
        if (record && MergeRemote(*record, remote, IdleRemotePropertyType::Hire, ToCharacterUpgradeType)) {
            for (const Ref<CharacterItem>& mutual : record->Item()->mutualItems) {
                // Replaces the other character's tracks altogether. `at` throws for a mutual item
                // without a record, which ends the loop there.
                characters.at(mutual->id)->upgrades = record->upgrades.Unpaid();
            }
        }
    });
}

void IdleData::CombineBuildingRemoteConfigs(const std::shared_ptr<BuildingPersistData>& record) const {
    Attempt("The remote merge of a building", [&] {
        if (record) {
            const IdleRemoteItems& remote = RemoteConfigData::Current().configs.buildings;
            MergeRemote(*record, remote, IdleRemotePropertyType::Buy, ToBuildingUpgradeType);
        }
    });
}

void IdleData::AddAmount(const Currency& currency, int amount) {
    int& total = currencyTotals[currency.id];
    // Added as `double`, since two large `int` values could overflow. The lower bound works on the
    // result: 30 with an amount of -50 gives -20, stored as 0.
    total = std::max(TruncateToInt(static_cast<double>(total) + amount), 0);
}

void IdleData::Persist() {
    for (const auto& [id, total] : currencyTotals) {
        // Writes only the ids that have a total, so saved amounts of currencies no longer
        // configured survive.
        currencies[id] = total;
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "arcade_idle/records/idle_level_upgrades_wrapper.h"

namespace VeskStudio::ArcadeIdleSystem {

/// What `UpgradeLevel` did. The track is null when the record has none of that type.
struct UpgradeResult {
    bool ok = false;
    IdleLevelUpgrade* track = nullptr;
};

/// The saved progress on a configuration item `T` with the upgrade types `E`.
/// Saved stat values win over configured ones; configured prices win over saved ones.
template <class T, class E>
class IdlePersistData {
public:
    std::string id;
    /// Whether it may be bought.
    bool available = false;
    /// Whether it has been bought.
    bool unlocked = false;
    Cost cost;
    IdleLevelUpgradesWrapper upgrades;

    virtual ~IdlePersistData() = default;

    /// Empty for a loaded record whose item is no longer configured.
    Ref<T> Item() const { return _idleItem; }
    /// Takes the item's prices, and mends saved values that are out of range. Throws for no item.
    void SetItem(Ref<T> item) {
        _idleItem = item;
        Rebind();
        DidSetIdleItem();
    }

    /// The remote prices of the purchase itself.
    const IdleRemoteLevels& RemoteLevels() const { return _remoteLevels; }
    void SetRemoteLevels(IdleRemoteLevels levels) {
        _remoteLevels = std::move(levels);
        DidSetRemoteLevels();
    }

    /// Null when there is no such track. Do not keep it: a remote merge may replace the tracks.
    IdleLevelUpgrade* GetUpgradeBy(E type) { return upgrades.Find(EnumName(type)); }

    /// Raises the track by a level, if it has one left, and gives the stat that level's value.
    UpgradeResult UpgradeLevel(E type) {
        IdleLevelUpgrade* track = GetUpgradeBy(type);
        const IdleUpgradeSlot* next = track ? track->NextUpgradeSlot() : nullptr;
        if (next) {
            ++track->level;
            SetStat(type, next->value);
        }
        return {next != nullptr, track};
    }

    /// Takes the item's stats in place of its own.
    virtual void CopyValuesFrom(const T& item) = 0;

    std::string ToString() const { return fmt::format("id {}, upgrades {}", id, upgrades.size()); }

    static void Describe(auto& type) {
        type.Field("id", &IdlePersistData::id);
        type.Field("available", &IdlePersistData::available);
        type.Field("unlocked", &IdlePersistData::unlocked);
        type.Field("cost", &IdlePersistData::cost);
        type.Field("upgrades", &IdlePersistData::upgrades);
    }

protected:
    IdlePersistData() = default;
    IdlePersistData(bool isAvailable, bool isUnlocked, Ref<T> item)
        : available(isAvailable), unlocked(isUnlocked), _idleItem(item) {
        Rebind();
        for (const auto& [type, track] : item->upgrades) {
            upgrades.emplace(EnumName(type), track.Unpaid());
        }
    }

    virtual void DidSetIdleItem() = 0;
    virtual void DidSetRemoteLevels() = 0;
    virtual void SetStat(E type, float value) = 0;

    /// For a stat that only works above 0.
    template <class Stat>
    static void MendStat(Stat& saved, Stat configured) {
        saved = saved > 0 ? saved : configured;
    }

private:
    void Rebind() {
        if (!_idleItem) {
            throw std::invalid_argument("IdleItem is null.");
        }
        id = _idleItem->id;
        cost.CopyFrom(_idleItem->cost);
        for (const auto& [type, track] : _idleItem->upgrades) {
            upgrades.Rebind(EnumName(type), track);
        }

        cost.paidAmount = std::max(cost.paidAmount, 0);
        cost.paidRewardAmount = std::max(cost.paidRewardAmount, 0);
        for (auto& [name, track] : upgrades) {
            track.level = std::clamp(track.level, 0, track.SlotCount());
        }
    }

    Ref<T> _idleItem;
    IdleRemoteLevels _remoteLevels;
};

} // namespace VeskStudio::ArcadeIdleSystem

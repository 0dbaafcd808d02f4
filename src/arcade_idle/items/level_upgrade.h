#pragma once

#include <map>
#include <vector>

#include "arcade_idle/items/cost.h"
#include "framework/remote_config/idle_remote_items.h"

namespace VeskStudio::ArcadeIdleSystem {

/// One level of an upgrade track: its price, and the value that the stat has from then on.
struct IdleUpgradeSlot {
    Cost cost;
    float value = 0;

    /// A level that only remote configuration knows.
    static IdleUpgradeSlot FromRemote(const IdleRemoteItem& remoteItem, Ref<Currency> costCurrency);
    /// Takes what the remote item gives of price, cost type and value.
    void CopyFrom(const IdleRemoteItem& remoteItem, Ref<Currency> currency);
    /// The same level with nothing paid.
    IdleUpgradeSlot Unpaid() const { return {cost.Unpaid(), value}; }

    static void Describe(auto& type) {
        type.Field("cost", &IdleUpgradeSlot::cost);
        type.Field("value", &IdleUpgradeSlot::value);
    }
};

/// Levels that are bought one after another.
struct LevelUpgradeList {
    std::vector<IdleUpgradeSlot> list;
    /// How many have been bought.
    int level = 0;

    int SlotCount() const { return static_cast<int>(list.size()); }
    bool IsMaxLevel() const { return level >= SlotCount(); }
    /// The level bought last; null before the first.
    const IdleUpgradeSlot* CurrentUpgradeSlot() const { return level > 0 ? SlotAt(level - 1) : nullptr; }
    /// Null at the last level.
    const IdleUpgradeSlot* NextUpgradeSlot() const { return SlotAt(level); }

    static void Describe(auto& type) {
        type.Field("list", &LevelUpgradeList::list);
        type.Field("level", &LevelUpgradeList::level);
    }

private:
    const IdleUpgradeSlot* SlotAt(int index) const {
        return index >= 0 && index < SlotCount() ? &list[index] : nullptr;
    }
};

/// The upgrade track of one stat.
struct IdleLevelUpgrade : LevelUpgradeList {
    /// A track at level 0 with a slot for each of the levels, in their order and whatever their numbers.
    static IdleLevelUpgrade FromRemote(const IdleRemoteLevels& levels, Ref<Currency> currency);
    /// Overrides the slots by level number. A level just past the last is appended, and one beyond that is skipped.
    /// Throws at a number below 1.
    void Merge(const IdleRemoteLevels& levels, Ref<Currency> currency);
    /// The same track and level with nothing paid.
    IdleLevelUpgrade Unpaid() const;
};

/// An item with an upgrade track for some of the stats `E`.
template <class E>
class UpgradeItem : public IdleItem {
public:
    std::map<E, IdleLevelUpgrade> upgrades;

protected:
    UpgradeItem() = default;
};

} // namespace VeskStudio::ArcadeIdleSystem

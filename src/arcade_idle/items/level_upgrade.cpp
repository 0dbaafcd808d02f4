/*
 * Turns remote level configuration into upgrade slots, either as a new track or laid over an
 * existing one. Both ways end in `IdleUpgradeSlot::CopyFrom`, which keeps the present value of
 * each field that the remote item leaves out.
 */
#include "arcade_idle/items/level_upgrade.h"

#include <stdexcept>

namespace VeskStudio::ArcadeIdleSystem {

IdleUpgradeSlot IdleUpgradeSlot::FromRemote(const IdleRemoteItem& remoteItem, Ref<Currency> costCurrency) {
    // `Both` is only the default: `CopyFrom` replaces it when the remote item names a cost type.
    IdleUpgradeSlot slot{.cost = {.costType = CostType::Both}};
    slot.CopyFrom(remoteItem, costCurrency);
    if (slot.cost.costType == CostType::Rewarded) {
        // For a rewarded level the remote cost counts activations: a cost of 3 asks for 3 of them.
        slot.cost.rewardAmount = slot.cost.amount;
    }
    return slot;
}

void IdleUpgradeSlot::CopyFrom(const IdleRemoteItem& remoteItem, Ref<Currency> currency) {
    cost.currency = currency;
    cost.amount = remoteItem.cost.value_or(cost.amount);
    cost.costType = remoteItem.costType.value_or(cost.costType);
    value = remoteItem.value.value_or(value);
}

IdleLevelUpgrade IdleLevelUpgrade::FromRemote(const IdleRemoteLevels& levels, Ref<Currency> currency) {
    IdleLevelUpgrade track;
    for (const auto& [number, remoteItem] : levels) {
        track.list.push_back(IdleUpgradeSlot::FromRemote(remoteItem, currency));
    }
    return track;
}

void IdleLevelUpgrade::Merge(const IdleRemoteLevels& levels, Ref<Currency> currency) {
    for (const auto& [number, remoteItem] : levels) {
        if (number < 1) {
            throw std::out_of_range(fmt::format("There is no level {}", number));
        }
        if (number <= SlotCount()) {
            list[number - 1].CopyFrom(remoteItem, currency);
        } else if (number == SlotCount() + 1) {
            // `SlotCount` grows with this, so on a track of 3, level 4 followed by 5 appends both,
            // while 5 alone is skipped.
            list.push_back(IdleUpgradeSlot::FromRemote(remoteItem, currency));
        }
    }
}

IdleLevelUpgrade IdleLevelUpgrade::Unpaid() const {
    IdleLevelUpgrade copy = *this;
    for (IdleUpgradeSlot& slot : copy.list) {
        slot = slot.Unpaid();
    }
    return copy;
}

} // namespace VeskStudio::ArcadeIdleSystem

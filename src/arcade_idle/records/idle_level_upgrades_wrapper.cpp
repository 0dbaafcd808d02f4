/*
 * Finds, copies and reconciles upgrade tracks by name, so that saved levels outlast changes in
 * prices and added slots.
 */
#include "arcade_idle/records/idle_level_upgrades_wrapper.h"

namespace VeskStudio::ArcadeIdleSystem {

IdleLevelUpgrade* IdleLevelUpgradesWrapper::Find(std::string_view name) {
    const auto found = find(name);
    return found != end() ? &found->second : nullptr;
}

IdleLevelUpgradesWrapper IdleLevelUpgradesWrapper::Unpaid() const {
    IdleLevelUpgradesWrapper copy;
    for (const auto& [name, track] : *this) {
        copy.emplace(name, track.Unpaid());
    }
    return copy;
}

void IdleLevelUpgradesWrapper::Rebind(std::string_view name, const IdleLevelUpgrade& configured) {
    IdleLevelUpgrade* track = Find(name);
    // A new record rebinds before it has any tracks, so finding none is normal.
    if (!track) {
        return;
    }
    for (int i = 0; i < configured.SlotCount(); ++i) {
        // Only the price is renewed, and the slot's saved value stays. Two saved slots against
        // four configured gain the last two unpaid; saved slots beyond the configured ones are
        // kept.
        if (i < track->SlotCount()) {
            track->list[i].cost.CopyFrom(configured.list[i].cost);
        } else {
            track->list.push_back(configured.list[i].Unpaid());
        }
    }
}

void IdleLevelUpgradesWrapper::Merge(std::string_view name, const IdleRemoteLevels& levels, Ref<Currency> currency) {
    if (IdleLevelUpgrade* track = Find(name)) {
        track->Merge(levels, currency);
    } else {
        emplace(name, IdleLevelUpgrade::FromRemote(levels, currency));
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "arcade_idle/items/level_upgrade.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The upgrade tracks of a record, by the name of their upgrade type.
struct IdleLevelUpgradesWrapper : std::map<std::string, IdleLevelUpgrade, std::less<>> {
    /// Null when there is no such track.
    IdleLevelUpgrade* Find(std::string_view name);
    /// The same tracks and levels with nothing paid.
    IdleLevelUpgradesWrapper Unpaid() const;
    /// Gives the track of that name, if there is one, the configured prices and the slots that it lacks.
    void Rebind(std::string_view name, const IdleLevelUpgrade& configured);
    /// Merges remote levels into the track of that name, or makes it from them.
    void Merge(std::string_view name, const IdleRemoteLevels& levels, Ref<Currency> currency);
};

} // namespace VeskStudio::ArcadeIdleSystem

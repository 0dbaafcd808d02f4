/*
 * Translates between upgrade types and remote properties, and gives enum values their JSON names.
 * Both directions of the translation share one table per kind of item, so they stay inverse to
 * each other. A value without a counterpart throws std::out_of_range.
 */
#include "framework/remote_config/idle_types.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace VeskStudio {
namespace {

using enum IdleRemotePropertyType;

/// The property of each upgrade type, in that type's order.
using PropertyTable = std::array<IdleRemotePropertyType, 3>;
// Position is meaning here: index 0 is Capacity, 1 is MovementSpeed and 2 is StackDuration.
// Reordering the upgrade enum without this table would silently swap properties.
constexpr PropertyTable kCharacterProperties{Capacity, MovementSpeed, StackDuration};
constexpr PropertyTable kBuildingProperties{ProduceDuration, InputCapacity, OutputCapacity};

std::size_t CheckedIndex(std::size_t index, const PropertyTable& table, const std::string& argument) {
    // One comparison is enough for negative enum values too, since the cast to std::size_t turns
    // them into huge indexes.
    if (index >= table.size()) {
        throw std::out_of_range(argument + " is out of range");
    }
    return index;
}

IdleRemotePropertyType PropertyOf(auto upgradeType, const PropertyTable& table, const std::string& argument) {
    return table[CheckedIndex(static_cast<std::size_t>(upgradeType), table, argument)];
}

std::size_t IndexOf(IdleRemotePropertyType propertyType, const PropertyTable& table) {
    // A property that is not in the table gives the end position, 3, which the check rejects.
    // Among buildings, InputCapacity gives 1, while Capacity gives 3 and throws.
    return CheckedIndex(std::ranges::find(table, propertyType) - table.begin(), table, "propertyType");
}

} // namespace

std::string_view JsonName(CostType type) {
    constexpr std::array<std::string_view, 3> kNames{"currency", "rewarded", "both"};
    // The enum's number picks the name, and at() throws for a number outside 0 to 2.
    return kNames.at(static_cast<std::size_t>(type));
}

std::string_view JsonName(IdleRemotePropertyType type) {
    using namespace ReservedKeys;
    // Follows the order of the property enum, not that of the tables above: ProduceDuration comes
    // first among the building properties but last here, at index 7.
    constexpr std::array<std::string_view, 8> kNames{"buy",           "hire",         kCapacity,      kInputCapacity,
                                                     kOutputCapacity, kMovementSpeed, kStackDuration, kProduceDuration};
    return kNames.at(static_cast<std::size_t>(type));
}

IdleRemotePropertyType ToPropertyType(CharacterUpgradeType characterUpgradeType) {
    return PropertyOf(characterUpgradeType, kCharacterProperties, "characterUpgradeType");
}

IdleRemotePropertyType ToPropertyType(BuildingUpgradeType buildingUpgradeType) {
    return PropertyOf(buildingUpgradeType, kBuildingProperties, "buildingUpgradeType");
}

CharacterUpgradeType ToCharacterUpgradeType(IdleRemotePropertyType propertyType) {
    return static_cast<CharacterUpgradeType>(IndexOf(propertyType, kCharacterProperties));
}

BuildingUpgradeType ToBuildingUpgradeType(IdleRemotePropertyType propertyType) {
    return static_cast<BuildingUpgradeType>(IndexOf(propertyType, kBuildingProperties));
}

} // namespace VeskStudio

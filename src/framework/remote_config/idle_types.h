#pragma once

#include <string_view>

#include "engine/core/describe.h"

/// The vocabulary that remote configuration shares with the idle kit.
namespace VeskStudio {

/// What something is paid with: money, rewarded activations, or either.
enum class CostType { Currency, Rewarded, Both };
DESCRIBE_ENUM(CostType, Currency, Rewarded, Both)
/// "currency", "rewarded" or "both"
std::string_view JsonName(CostType type);

enum class BuildingUpgradeType { ProduceDuration, InputCapacity, OutputCapacity };
DESCRIBE_ENUM(BuildingUpgradeType, ProduceDuration, InputCapacity, OutputCapacity)

enum class CharacterUpgradeType { CollectCapacity, MovementSpeed, StackDuration };
DESCRIBE_ENUM(CharacterUpgradeType, CollectCapacity, MovementSpeed, StackDuration)

/// What a remote value overrides.
enum class IdleRemotePropertyType {
    Buy,
    Hire,
    Capacity,
    InputCapacity,
    OutputCapacity,
    MovementSpeed,
    StackDuration,
    ProduceDuration,
};
DESCRIBE_ENUM(IdleRemotePropertyType, Buy, Hire, Capacity, InputCapacity, OutputCapacity, MovementSpeed, StackDuration,
              ProduceDuration)
/// The last part of a remote key: "buy", "input_capacity".
std::string_view JsonName(IdleRemotePropertyType type);

/// Each throws `std::out_of_range`, naming its argument, for a value that has no counterpart.
IdleRemotePropertyType ToPropertyType(CharacterUpgradeType characterUpgradeType);
IdleRemotePropertyType ToPropertyType(BuildingUpgradeType buildingUpgradeType);
CharacterUpgradeType ToCharacterUpgradeType(IdleRemotePropertyType propertyType);
BuildingUpgradeType ToBuildingUpgradeType(IdleRemotePropertyType propertyType);

/// The words that remote keys are made of.
namespace ReservedKeys {
inline constexpr char kKeyDelimiter = '_';
inline constexpr std::string_view kBuildingPrefix = "building";
inline constexpr std::string_view kCharacterPrefix = "character";
inline constexpr std::string_view kCostType = "cost_type";
inline constexpr std::string_view kCostAmount = "cost_amount";
inline constexpr std::string_view kRewardAmount = "reward_amount";
inline constexpr std::string_view kCapacity = "capacity";
inline constexpr std::string_view kInputCapacity = "input_capacity";
inline constexpr std::string_view kOutputCapacity = "output_capacity";
inline constexpr std::string_view kProduceDuration = "produce_duration";
inline constexpr std::string_view kStackDuration = "stack_duration";
inline constexpr std::string_view kMovementSpeed = "movement_speed";
inline constexpr std::string_view kLvl = "lvl";
} // namespace ReservedKeys

} // namespace VeskStudio

#pragma once

#include <string>
#include <string_view>

#include "engine/core/describe.h"

/// The names of the idle kit's save files.
namespace VeskStudio::IdleFiles {

/// The naming version that this build writes.
inline constexpr int kVersion = 1;

enum class Type { Inventory, Buildings, Characters, Offers, Others };
DESCRIBE_ENUM(Type, Inventory, Buildings, Characters, Offers, Others)

inline constexpr std::string_view kInventory = "Inventory";
inline constexpr std::string_view kBuildings = "Buildings";
inline constexpr std::string_view kCharacters = "Characters";

/// "Vesk/V1_Inventory"
std::string GetFilePathBy(Type type, int version = kVersion);

} // namespace VeskStudio::IdleFiles

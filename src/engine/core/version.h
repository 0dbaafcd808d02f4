/*
 * Holds the engine's name and version as compile-time constants.
 */
#pragma once

#include <string_view>

namespace Engine {

inline constexpr std::string_view kEngineName = "Vesk Engine";
inline constexpr std::string_view kEngineVersion = "1.0.0";

} // namespace Engine

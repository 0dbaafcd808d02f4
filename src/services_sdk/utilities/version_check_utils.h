#pragma once

#include <string>
#include <string_view>

namespace TandrilSDK {

enum class VersionComparisonResult { Lesser = -1, Equal = 0, Greater = 1 };

namespace VersionCheckUtils {

/// The engine's name and version.
std::string EngineVersion();

/// Compares dotted versions number by number; a missing or unreadable number is 0. An empty version equals any.
VersionComparisonResult CompareVersions(std::string_view aVersion, std::string_view bVersion);

/// No platform needs anything prepared.
inline void PrepareVersions() {}

} // namespace VersionCheckUtils
} // namespace TandrilSDK

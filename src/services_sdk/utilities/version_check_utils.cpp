/*
 * Compares dotted versions by cutting one number at a time off the front of both, until two differ
 * or both are used up.
 */
#include "services_sdk/utilities/version_check_utils.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/version.h"
#include "services_sdk/utilities/string_extensions.h"

namespace TandrilSDK::VersionCheckUtils {
namespace {

int TakeNumber(std::string_view& version) {
    const std::string_view piece = version.substr(0, version.find('.'));
    // Drops the number and its dot: "1.2" leaves "2". The last number has no dot after it, so
    // `min` keeps the cut within the text.
    version.remove_prefix(std::min(version.size(), piece.size() + 1));
    return StringExtensions::ParseNumber<int>(piece).value_or(0);
}

} // namespace

std::string EngineVersion() {
    return fmt::format("{} {}", kEngineName, kEngineVersion);
}

VersionComparisonResult CompareVersions(std::string_view aVersion, std::string_view bVersion) {
    if (aVersion.empty() || bVersion.empty()) {
        return VersionComparisonResult::Equal;
    }
    while (!aVersion.empty() || !bVersion.empty()) {
        // A version that has run out keeps giving 0, so "1.2" equals "1.2.0".
        const int a = TakeNumber(aVersion);
        const int b = TakeNumber(bVersion);
        if (a != b) {
            return a < b ? VersionComparisonResult::Lesser : VersionComparisonResult::Greater;
        }
    }
    return VersionComparisonResult::Equal;
}

} // namespace TandrilSDK::VersionCheckUtils

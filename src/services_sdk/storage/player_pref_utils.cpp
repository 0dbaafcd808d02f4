/*
 * Keeps JSON values as texts in the preferences. Each call first turns the caller's key into the
 * stored one, then works on `Preferences::Current()`; saving and deleting also flush, so that the
 * change does not wait for a later write. Loading and deleting share one check that warns about a
 * missing key.
 */
#include "services_sdk/storage/player_pref_utils.h"

#include "engine/storage/preferences.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK::PlayerPrefUtils {
namespace {

bool HasKeyOrWarn(const std::string& storedKey) {
    const bool found = Preferences::Current().HasKey(storedKey);
    if (!found) {
        TandrilLogger::LogWarning("No data found for key: " + storedKey);
    }
    return found;
}

} // namespace

// A key that already has the prefix comes back unchanged, so applying this twice does no harm;
// "score" gets the prefix and a dot put before it.
std::string InjectKeyPrefix(std::string_view key) {
    return key.starts_with(kKeyPrefix) ? std::string(key) : fmt::format("{}.{}", kKeyPrefix, key);
}

void SaveJson(std::string_view key, const Json& data) {
    try {
        Preferences::Current().SetString(InjectKeyPrefix(key), data.Dump());
        Preferences::Current().Flush();
    } catch (const std::exception& error) {
        TandrilLogger::LogError(fmt::format("Failed to save data: {}", error.what()));
    }
}

void LoadJson(std::string_view key, const std::function<void(const Json&)>& read) {
    try {
        if (const std::string storedKey = InjectKeyPrefix(key); HasKeyOrWarn(storedKey)) {
            // `read` runs inside the `try`, so what it throws is logged here as well. `LoadData`
            // relies on that: when the conversion to its type fails, its result simply stays
            // empty.
            read(Json::Parse(Preferences::Current().GetString(storedKey)));
        }
    } catch (const std::exception& error) {
        TandrilLogger::LogError(fmt::format("Failed to load data: {}", error.what()));
    }
}

void DeleteData(std::string_view key) {
    TandrilLogger::Try([storedKey = InjectKeyPrefix(key)] {
        if (HasKeyOrWarn(storedKey)) {
            Preferences::Current().DeleteKey(storedKey);
            Preferences::Current().Flush();
        }
    });
}

} // namespace TandrilSDK::PlayerPrefUtils

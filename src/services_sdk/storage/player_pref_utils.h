#pragma once

#include <functional>

#include "engine/json/records.h"
#include "services_sdk/prelude.h"

/// The SDK's records in the preferences, as JSON under its own key prefix. Failures are logged and go no further.
namespace TandrilSDK::PlayerPrefUtils {

inline constexpr std::string_view kKeyPrefix = "com.veskstudio.tandril";

/// The key as it is stored.
std::string InjectKeyPrefix(std::string_view key);

void SaveJson(std::string_view key, const Json& data);
/// Calls `read` with the stored value, if there is one.
void LoadJson(std::string_view key, const std::function<void(const Json&)>& read);
void DeleteData(std::string_view key);

template <class T>
void SaveData(std::string_view key, const T& data) {
    SaveJson(key, ToJson(data));
}

/// Empty when the key is missing or holds anything but a `T`.
template <class T>
std::optional<T> LoadData(std::string_view key) {
    std::optional<T> data;
    LoadJson(key, [&data](const Json& json) { data = FromJson<T>(json); });
    return data;
}

} // namespace TandrilSDK::PlayerPrefUtils

#pragma once

#include "services_sdk/utilities/tandril_logger.h"

/// The secure key store. Android has none, so it holds nothing.
namespace TandrilSDK::KeychainUtils {

inline constexpr std::string_view kNoKeychain = "No opt keychain in android platform.";

inline bool KeyExists(std::string_view key) {
    return false;
}

inline std::string GetValue(std::string_view key) {
    TandrilLogger::LogWarning(kNoKeychain);
    return {};
}

inline void SaveValue(std::string_view key, std::string_view value) {
    TandrilLogger::LogWarning(kNoKeychain);
}

} // namespace TandrilSDK::KeychainUtils

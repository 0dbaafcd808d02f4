#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services_sdk/prelude.h"

namespace TandrilSDK {

class PlatformNotSupportedException : public std::exception {};

/// The SDK's small helpers. Those for JSON values are in `json_utils.h`, the language codes in `system_language.h`.
namespace Utils {

/// Now, since 1970 UTC.
std::int64_t TimestampSeconds();
std::int64_t TimestampMilliseconds();
std::int64_t TimestampMicroseconds();
float RealTimeSinceStartup();
/// Now as 100-nanosecond ticks since the year 1 in UTC, with the top bit set to mark it as taken in local time.
std::string NowToBinaryString();
/// Whole seconds, cut toward zero.
std::int64_t ToSeconds(std::int64_t milliseconds);

/// "ARM64", "ARM", "x86_64", "x86" or "unsupported_identifier".
std::string DeviceCpuArch();

/// The HMAC-SHA256 in lower-case hexadecimal: the signature of a request.
std::string GenerateHash(std::string_view data, std::string_view secretKey);
std::string GenerateUuid(bool upper = false);
/// Escapes a text for a URL; a blank becomes "%20", never "+".
std::string ReplaceEscapeCharsForUrl(std::string_view url);

void PauseGame();
void ResumeGame();

void ThrowIfEmptyOrNull(std::string_view value);

template <class Sequence>
bool IsNullOrEmpty(const Sequence* sequence) {
    return !sequence || sequence->empty();
}

} // namespace Utils
} // namespace TandrilSDK

/*
 * Wraps the engine's clock, device facts, digests and URL escaping in small functions that keep no
 * state of their own. Pausing and resuming act through the engine's time scale.
 */
#include "services_sdk/utilities/utils.h"

#include <limits>

#include "engine/core/app.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/ids.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "services_sdk/utilities/date_time_extensions.h"
#include "services_sdk/utilities/string_extensions.h"

namespace TandrilSDK::Utils {

using namespace DateTimeExtensions;

std::int64_t TimestampSeconds() {
    return ToSeconds(TimestampMilliseconds());
}

std::int64_t TimestampMilliseconds() {
    return ToUnixTimeMilliseconds(UtcNow());
}

std::int64_t TimestampMicroseconds() {
    return ToUnixTimeMicroseconds(UtcNow());
}

float RealTimeSinceStartup() {
    return static_cast<float>(Time::Now(TimeBase::Real));
}

std::string NowToBinaryString() {
    constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
    // The mark is the sign bit, so the text is a negative number: a tick count of 1 would give
    // "-9223372036854775807".
    return std::to_string(UtcNow().ticks | kLocalMark);
}

std::int64_t ToSeconds(std::int64_t milliseconds) {
    return milliseconds / 1000;
}

std::string DeviceCpuArch() {
    // Pointer size tells how the running program was built, not what the processor can do: a
    // 32-bit build on a 64-bit ARM chip reports "ARM".
    constexpr bool kIs64Bit = sizeof(void*) == 8;
    const std::string& processor = App::Current().Host<IDevice>().Facts().processorType;
    if (processor == "n/a") {
        return "unsupported_identifier";
    }
    if (ToUpper(processor).find("ARM") != std::string::npos) {
        return kIs64Bit ? "ARM64" : "ARM";
    }
    return kIs64Bit ? "x86_64" : "x86";
}

std::string GenerateHash(std::string_view data, std::string_view secretKey) {
    // `HmacSha256` takes the key first, the reverse of this function's own parameters.
    return ToHex(HmacSha256(secretKey, data));
}

std::string GenerateUuid(bool upper) {
    return upper ? ToUpper(NewGuid()) : NewGuid();
}

std::string ReplaceEscapeCharsForUrl(std::string_view url) {
    return EscapeUrl(url);
}

void PauseGame() {
    Time::SetScale(0);
}

void ResumeGame() {
    // Sets the scale to 1 whatever it was before the pause; a slow-motion scale is not restored.
    Time::SetScale(1);
}

void ThrowIfEmptyOrNull(std::string_view value) {
    if (value.empty()) {
        throw std::invalid_argument("Value is empty or null!");
    }
}

} // namespace TandrilSDK::Utils

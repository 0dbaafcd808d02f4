#pragma once

#include "engine/core/time.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

/// A moment, in 100-nanosecond ticks since the start of the year 1 in UTC.
struct DateTime {
    std::int64_t ticks = 0;
};

namespace DateTimeExtensions {

inline constexpr DateTime kUnixEpoch{621'355'968'000'000'000};
inline constexpr std::int64_t kTicksPerMicrosecond = 10;

inline DateTime UtcNow() {
    return {kUnixEpoch.ticks + Time::UnixMicroseconds() * kTicksPerMicrosecond};
}

constexpr std::int64_t ToUnixTimeMicroseconds(DateTime time) {
    return (time.ticks - kUnixEpoch.ticks) / kTicksPerMicrosecond;
}

constexpr std::int64_t ToUnixTimeMilliseconds(DateTime time) {
    return ToUnixTimeMicroseconds(time) / 1000;
}

} // namespace DateTimeExtensions
} // namespace TandrilSDK

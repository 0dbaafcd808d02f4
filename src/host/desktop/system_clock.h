/*
 * Measures elapsed time by the steady clock, which never runs backwards, and tells the date by the
 * system clock, which can be reset.
 */
#pragma once

#include <chrono>

#include "engine/core/clock.h"

namespace Host {

/// The operating system's clocks.
class SystemClock final : public Engine::IClock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    std::int64_t UnixMicroseconds() const override {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    }
};

} // namespace Host

#pragma once

#include <atomic>

#include "engine/core/clock.h"

namespace Host {

/// Time that passes only when told to. Its wall clock starts at the same instant in every run.
class SteppedClock final : public Engine::IClock {
public:
    void Advance(double seconds) { _seconds = _seconds + seconds; }

    double Seconds() const override { return _seconds; }
    std::int64_t UnixMicroseconds() const override { return kStart + static_cast<std::int64_t>(_seconds * 1e6); }

private:
    /// 2026-01-01 00:00 UTC.
    static constexpr std::int64_t kStart = 1'767'225'600'000'000;

    std::atomic<double> _seconds = 0;
};

} // namespace Host

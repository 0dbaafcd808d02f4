#pragma once

#include "engine/core/time.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

/// The time since it was made, by each of the engine's three clocks.
class Stopwatch {
public:
    double Elapsed(TimeBase base) const { return Time::Now(base) - (base == TimeBase::Game ? _gameStart : _realStart); }
    float Milliseconds(TimeBase base) const { return static_cast<float>(Elapsed(base) * 1000); }
    double WallMilliseconds() const { return static_cast<double>(Time::UnixMicroseconds() - _wallStart) / 1000; }

private:
    double _gameStart = Time::Now(TimeBase::Game);
    double _realStart = Time::Now(TimeBase::Real);
    std::int64_t _wallStart = Time::UnixMicroseconds();
};

} // namespace TandrilSDK

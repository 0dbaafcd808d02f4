#pragma once

#include <cstdint>

namespace Engine {

/// The host's clocks. Both may be read from any thread.
class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds since some fixed moment; never runs backwards.
    virtual double Seconds() const = 0;
    /// The wall clock, in microseconds since 1970 UTC.
    virtual std::int64_t UnixMicroseconds() const = 0;
};

} // namespace Engine

#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A small seeded generator that gives the same numbers on every platform. Not for secrets.
/// The game draws from `Random::Shared()`; things that must not disturb it (particles, scenery) keep their own.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The running app's generator.
    static Random& Shared();

    std::uint64_t NextBits();
    /// Uniform in 0..1, without 1.
    float Value();
    /// Uniform between the two, given in either order.
    float Range(float min, float max);
    /// Uniform from `min` up to but not including `end`; `min` when the range is empty.
    int Range(int min, int end);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

} // namespace Engine

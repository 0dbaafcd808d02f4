/*
 * Finds the two keys around a time by binary search and joins them with a cubic that meets both
 * values and slopes.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // The first key strictly later, so `span` below is above zero even where keys share a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& from = *(next - 1);
    if (next == _keys.end()) {
        return from.value;
    }
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With flat slopes from 0 to 1, a `t` of 0.25 gives 0.0625 * 2.5, about 0.156.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

} // namespace Engine

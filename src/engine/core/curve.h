#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// A value over time: cubic pieces between keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// Curves over the time 0..1.
    static Curve Linear(float from = 0, float to = 1) { return {{0, from, 0, to - from}, {1, to, to - from, 0}}; }
    static Curve EaseInOut(float from = 0, float to = 1) { return {{0, from}, {1, to}}; }

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

} // namespace Engine

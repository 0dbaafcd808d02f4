/*
 * Derives every draw from one 64-bit state that advances by a fixed step, so the same seed and the
 * same order of calls repeat the same numbers.
 */
#include "engine/core/random.h"

#include "engine/core/app.h"

namespace Engine {
namespace {

template <class V>
V InsideUnitBall(Random& random) {
    V point;
    // Points in the corners are drawn again to keep the density even, so the number of draws used
    // varies.
    do {
        for (int axis = 0; axis < V::length(); ++axis) {
            point[axis] = random.Range(-1.f, 1.f);
        }
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

Random& Random::Shared() {
    struct Generator {
        explicit Generator(App& app) : random(app.Options().seed) {}
        Random random;
    };
    return App::Current().Get<Generator>().random;
}

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding
    // up.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int end) {
    // Counted in 64 bits, since the span between two ints can overflow an int.
    const std::int64_t count = std::int64_t{end} - min;
    return count > 0 ? static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count)) : min;
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

} // namespace Engine

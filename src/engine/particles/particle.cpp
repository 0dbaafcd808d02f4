/*
 * Works out a particle from its seed by closed formulas, with no state carried between frames.
 * Birth draws the lifetime and then a second seed, from which StateAt starts a fresh generator on
 * each call, so asking twice about one moment gives the same answer. The draws in StateAt share
 * one sequence, so moving one changes the looks of the rest.
 */
#include "engine/particles/particle.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Engine {
namespace {

/// Below this, the formulas for drag lose their precision, and the drag cannot be seen.
constexpr float kLeastDrag = 0.01f;

float Draw(Random& random, ValueRange range) {
    return random.Range(range.min, range.max);
}

/// Uniform over the cap of the unit sphere within `spread` degrees of `axis`.
Vec3 DirectionAround(Vec3 axis, float spread, Random& random) {
    // Equal steps along the axis cut equal areas from a sphere, so it is the cosine that is drawn
    // evenly; an even angle would crowd directions around the axis. A spread of 180 draws from -1
    // to 1, the whole sphere.
    const float along = random.Range(std::cos(spread * kDegToRad), 1.0f);
    const float across = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const float turn = random.Range(0.0f, 2 * kPi);
    return FromToRotation(kForward, axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

} // namespace

Particle Particle::Born(const ParticleEffect& effect, double time, std::uint64_t seed, const Mat4& emitter) {
    Random random(seed);
    const float lifetime = Draw(random, effect.lifetime);
    return {time, lifetime, random.NextBits(), emitter};
}

ParticleState Particle::StateAt(double time, const ParticleEffect& effect) const {
    Random random(seed);
    const Vec3 start = random.InsideUnitSphere() * effect.radius;
    const Vec3 direction = DirectionAround(effect.direction, effect.spread, random);
    const float speed = Draw(random, effect.speed);
    const float size = Draw(random, effect.size);
    const float spin = Draw(random, effect.spin);
    // The sign of the start angle also picks the way round that it spins.
    const float startAngle = spin == 0.0f ? 0.0f : random.Range(-180.0f, 180.0f);
    const int colorIndex = random.Range(0, static_cast<int>(effect.colors.size()));

    const auto age = static_cast<float>(time - bornAt);
    const bool drags = effect.drag >= kLeastDrag;
    // The distance covered per unit of starting speed: a drag of 2 at age 1 gives about 0.43,
    // where free flight gives 1.
    const float flown = drags ? -std::expm1(-effect.drag * age) / effect.drag : age;
    const float fallen = drags ? (age - flown) / effect.drag : age * age / 2;
    const float scale = std::max({Length(Vec3(emitter[0])), Length(Vec3(emitter[1])), Length(Vec3(emitter[2]))});
    return {
        .position = TransformPoint(emitter, start + direction * speed * flown) - kUp * effect.gravity * fallen * scale,
        .size = size * scale * std::max(effect.sizeOverLife.Evaluate(age / lifetime), 0.0f),
        .angle = startAngle + std::copysign(spin, startAngle) * age,
        .tumbleAxis = DirectionAround(kUp, 180.0f, random),
        .color = effect.colors.empty() ? kWhite : effect.colors[colorIndex],
        .fade = Clamp01(effect.alphaOverLife.Evaluate(age / lifetime)),
    };
}

} // namespace Engine

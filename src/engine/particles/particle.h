#pragma once

#include <cstdint>

#include "engine/particles/particle_effect.h"

namespace Engine {

/// A particle as it is at one moment, in the world.
struct ParticleState {
    Vec3 position = kZero;
    float size = 0.0f;
    /// Degrees about the line of sight, or for a mesh about `tumbleAxis`.
    float angle = 0.0f;
    Vec3 tumbleAxis = kUp;
    Color color;
    /// The effect's `alphaOverLife` at its age.
    float fade = 1.0f;
};

/// A particle's birth, from which its whole life follows: nothing is simulated from frame to frame.
struct Particle {
    /// In game time.
    double bornAt = 0.0;
    float lifetime = 0.0f;
    std::uint64_t seed = 0;
    /// Its emitter's local-to-world matrix.
    Mat4 emitter{1.0f};

    static Particle Born(const ParticleEffect& effect, double time, std::uint64_t seed, const Mat4& emitter);

    bool IsAliveAt(double time) const { return time - bornAt < lifetime; }
    ParticleState StateAt(double time, const ParticleEffect& effect) const;
};

} // namespace Engine

#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// A number that each particle draws for itself.
struct ValueRange {
    float min;
    float max;

    constexpr ValueRange(float only) : min(only), max(only) {}
    constexpr ValueRange(float low, float high) : min(low), max(high) {}
};

/// Many particles at once.
struct Burst {
    /// Seconds into the effect, or into each of its loops.
    float time = 0.0f;
    int minCount = 10;
    /// Counts as `minCount` when it is lower.
    int maxCount = 0;
    /// How many times it goes off, `interval` seconds apart.
    int cycles = 1;
    float interval = 0.01f;
};

/// The white shapes that the engine has for particles without a sprite.
enum class ParticleShape { Disc, Glow, Sparkle, Bubble, Confetti };

/// What a particle system emits and how its particles live. Lengths scale with the system's object.
struct ParticleEffect {
    /// The seconds that it emits for, or that one loop takes.
    float duration = 1.0f;
    bool loop = false;
    /// Particles per second.
    float rate = 0.0f;
    std::vector<Burst> bursts;
    /// Beyond this many, the oldest go.
    int maxParticles = 256;

    /// Particles start anywhere in an ellipsoid with these half-axes.
    Vec3 radius = kZero;
    /// They fly along this local direction, give or take `spread` degrees; 180 is every way.
    Vec3 direction = kUp;
    float spread = 25.0f;
    ValueRange speed = 1.0f;
    /// Downward acceleration in the world; negative lifts.
    float gravity = 0.0f;
    /// The rate, per second, at which speed dies away.
    float drag = 0.0f;
    /// Whether live particles travel with the object, rather than staying where they were let go.
    bool followsEmitter = false;

    ValueRange lifetime = 1.0f;
    /// The side of its square, or its mesh's scale.
    ValueRange size = 0.2f;
    /// Degrees per second, either way round. A particle that spins also starts at any angle.
    ValueRange spin = 0.0f;
    /// Each particle takes one of these.
    std::vector<Color> colors{kWhite};
    /// Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife{{0.0f, 0.4f, 0.0f, 8.0f}, {0.15f, 1.0f}, {0.6f, 0.9f, -0.5f, -0.5f}, {1.0f, 0.0f, -4.0f}};
    /// Meshes ignore it.
    Curve alphaOverLife{{0.7f, 1.0f}, {1.0f, 0.0f}};

    /// A particle is the mesh (lit and tumbling) if there is one, else the sprite if there is one, else the shape.
    ParticleShape shape = ParticleShape::Disc;
    Sprite sprite;
    MeshPtr mesh;
};

} // namespace Engine

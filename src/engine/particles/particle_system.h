#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/particles/particle.h"

namespace Engine {

/// Plays a particle effect at its object, in game time. Particles are worked out only when they are drawn or asked
/// for, and never touch the game's random numbers. Hiding the object stops and clears it.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() = default;
    /// A looping effect plays on enable.
    explicit ParticleSystem(ParticleEffect played) : effect(std::move(played)), playOnEnable(effect.loop) {}

    ParticleEffect effect;
    bool playOnEnable = false;
    /// Nothing in the world hides its flat particles.
    bool alwaysOnTop = false;

    /// Starts the effect from its beginning; live particles live on. Like `Emit`, it does nothing while hidden.
    void Play();
    /// Lets particles go now, playing or not.
    void Emit(int count);
    /// Sets one of the effect's bursts, adding empty ones up to it.
    void SetBurst(std::size_t index, const Burst& burst);

    /// True while it emits or has live particles.
    bool IsPlaying() const;
    /// The live particles as they are now.
    std::vector<ParticleState> Particles() const;

    Bounds WorldBounds() const override;
    void Submit(FrameBuilder& frame) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Lets go the particles that have come due since the last call, and drops the dead.
    void CatchUp() const;
    void EmitStream(double from, double to) const;
    void EmitBursts(double from, double to) const;
    void Add(double bornAt, std::uint64_t seed) const;

    double _startedAt = 0.0;
    std::uint64_t _seed = 0;
    mutable bool _emitting = false;
    /// Seconds into the effect.
    mutable double _emittedUpTo = 0.0;
    mutable std::vector<Particle> _particles;
};

} // namespace Engine

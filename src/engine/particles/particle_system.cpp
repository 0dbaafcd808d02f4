/*
 * Emits particles on demand: asking about them or drawing them first runs CatchUp, which adds the
 * births that came due since the last call and then drops the dead and the surplus. Birth times
 * and seeds follow from the start time, the run's seed and a running number, so they do not depend
 * on how often that happens. The particle list and the emission clock are mutable because const
 * questions move them on. Play and SetBurst catch up before they change anything, so that time
 * already past is emitted under the old settings.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/graphics/frame/frame_builder.h"
#include "engine/particles/particle_shapes.h"

namespace Engine {
namespace {

/// Emission covers the time after one moment up to another, so it starts just short of zero.
constexpr double kBeforeStart = -1e-6;
// EmitBursts divides by the length of a loop, which therefore must not be zero.
constexpr double kShortestLoop = 0.01;

struct ParticleSeeds {
    Random random;
};

std::uint64_t NewSeed() {
    return App::Current().Get<ParticleSeeds>().random.NextBits();
}

/// Seeding by what a particle is, not by when it was worked out, makes the effect the same at any frame rate.
std::uint64_t SeedOf(std::uint64_t parent, std::int64_t child) {
    return Random(parent + static_cast<std::uint64_t>(child)).NextBits();
}

} // namespace

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Lets go what the previous run still owes, before its start time and seed are overwritten.
    CatchUp();
    _startedAt = Time::Now();
    _seed = NewSeed();
    _emittedUpTo = kBeforeStart;
    _emitting = true;
    CatchUp();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && IsActiveAndEnabled(); ++i) {
        Add(Time::Now(), NewSeed());
    }
    // Also brings the list back to the effect's maximum after a large count.
    CatchUp();
}

void ParticleSystem::SetBurst(std::size_t index, const Burst& burst) {
    CatchUp();
    // The fillers have both counts at 0 and so let nothing go. Taking the larger size keeps the
    // bursts beyond the index.
    effect.bursts.resize(std::max(effect.bursts.size(), index + 1), {.minCount = 0});
    effect.bursts[index] = burst;
}

bool ParticleSystem::IsPlaying() const {
    CatchUp();
    return _emitting || !_particles.empty();
}

std::vector<ParticleState> ParticleSystem::Particles() const {
    CatchUp();
    std::vector<ParticleState> states;
    states.reserve(_particles.size());
    for (Particle& particle : _particles) {
        // The matrix is stored in the particle itself, so if this is switched off, live particles
        // stay with the last one they were given.
        if (effect.followsEmitter) {
            particle.emitter = GetTransform().WorldMatrix();
        }
        states.push_back(particle.StateAt(Time::Now(), effect));
    }
    return states;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const ParticleState& particle : Particles()) {
        bounds.Include(Bounds::Around(particle.position, Vec3(particle.size)));
    }
    return bounds;
}

void ParticleSystem::Submit(FrameBuilder& frame) {
    const std::vector<ParticleState> particles = Particles();
    if (effect.mesh) {
        for (const ParticleState& particle : particles) {
            const Mat4 pose =
                Compose(particle.position, AngleAxis(particle.angle, particle.tumbleAxis), Vec3(particle.size));
            frame.AddMesh({effect.mesh, pose, particle.color * BaseColor()}, SharedMaterial(), {.castsShadows = false});
        }
        return;
    }

    const TexturePtr& texture =
        effect.sprite ? effect.sprite.texture : App::Current().Get<ParticleShapes>().Get(effect.shape);
    const Quat facing = frame.CameraRotation();
    Painter& painter = frame.GetPainter();
    painter.BeginWorld({.position = GetTransform().Position(), .alwaysOnTop = alwaysOnTop});
    for (const ParticleState& particle : particles) {
        // The angle is applied before the camera's rotation, so a quad turns about the line of
        // sight and still faces the viewer. The quad has a side of 1, which makes the scale its
        // size.
        painter.SetTransform(
            Compose(particle.position, facing * AngleAxis(particle.angle, kForward), Vec3(particle.size)));
        painter.Quad(texture, {Vec2(-0.5f), Vec2(0.5f)},
                     particle.color * BaseColor() * kWhite.WithAlpha(particle.fade));
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::CatchUp() const {
    const double now = Time::Now();
    if (_emitting) {
        const double elapsed = now - _startedAt;
        // What was born longer ago than the longest lifetime is dead by now and is skipped. With
        // lifetimes up to 2 seconds, a last call at 5 and the next at 60, emission goes on from
        // 58.
        const double from = std::max(_emittedUpTo, elapsed - std::max(effect.lifetime.min, effect.lifetime.max));
        _emitting = effect.loop || elapsed < effect.duration;
        _emittedUpTo = _emitting ? elapsed : effect.duration;
        // A finished stream stops just short of the duration, so a rate of 10 over 1 second gives
        // the numbers 0 to 9, not an eleventh particle. Bursts include the end.
        EmitStream(from, _emitting ? elapsed : effect.duration + kBeforeStart);
        EmitBursts(from, _emittedUpTo);
    }
    std::erase_if(_particles, [now](const Particle& particle) { return !particle.IsAliveAt(now); });
    // New particles are appended, so the front of the list holds those added first. A negative
    // maximum counts as 0.
    if (const auto excess = std::ssize(_particles) - std::max(effect.maxParticles, 0); excess > 0) {
        _particles.erase(_particles.begin(), _particles.begin() + excess);
    }
}

void ParticleSystem::EmitStream(double from, double to) const {
    if (effect.rate <= 0.0f) {
        return;
    }
    const auto lastBy = [&](double time) { return static_cast<std::int64_t>(std::floor(time * effect.rate)); };
    // Takes the births after `from` up to and including `to`, so that adjoining spans neither
    // repeat nor miss one. At a rate of 10, the span from 0.25 to 0.5 gives the numbers 3, 4 and
    // 5.
    for (std::int64_t number = lastBy(from) + 1; number <= lastBy(to); ++number) {
        Add(_startedAt + static_cast<double>(number) / effect.rate, SeedOf(_seed, number));
    }
}

void ParticleSystem::EmitBursts(double from, double to) const {
    const double period = std::max<double>(effect.duration, kShortestLoop);
    // The cast rounds towards zero, so the moment just before the start still belongs to loop 0.
    const auto loopAt = [&](double time) { return effect.loop ? static_cast<std::int64_t>(time / period) : 0; };
    for (std::int64_t loop = loopAt(from); loop <= loopAt(to); ++loop) {
        // The inverted seed keeps the bursts' numbers apart from those of the stream, which counts
        // up from the seed itself.
        Random seeds(SeedOf(~_seed, loop));
        for (const Burst& burst : effect.bursts) {
            for (int cycle = 0; cycle < burst.cycles; ++cycle) {
                // Drawn before the check that may skip this cycle, so that a cycle gets the same
                // seed whichever span is being emitted.
                Random random(seeds.NextBits());
                const double intoLoop = burst.time + static_cast<double>(cycle) * burst.interval;
                const double time = static_cast<double>(loop) * period + intoLoop;
                // Cycles that run past the end of their loop are dropped, not carried into the
                // next.
                if (intoLoop > period || time <= from || time > to) {
                    continue;
                }
                for (int left = random.Range(burst.minCount, burst.maxCount + 1); left > 0; --left) {
                    Add(_startedAt + time, random.NextBits());
                }
            }
        }
    }
}

void ParticleSystem::Add(double bornAt, std::uint64_t seed) const {
    _particles.push_back(Particle::Born(effect, bornAt, seed, GetTransform().WorldMatrix()));
}

} // namespace Engine

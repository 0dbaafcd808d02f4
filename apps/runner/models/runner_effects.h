#pragma once

#include "apps/common/prelude.h"
#include "engine/particles/particle_effect.h"

namespace Game::RunnerEffects {

/// For a `ParticleTrail` at the runner's feet.
ParticleEffect Dust();
ParticleEffect Sparkles();
/// Has no burst of its own: emit as many as were lost.
ParticleEffect SpilledGems();
ParticleEffect Confetti();
ParticleEffect SeaSpray();

} // namespace Game::RunnerEffects

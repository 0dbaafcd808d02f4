/*
 * Describes the runner's particle effects as plain data. Each function returns a new
 * ParticleEffect that names just the settings it cares about; the caller gives it to a particle
 * system and decides when it plays.
 */
#include "apps/runner/models/runner_effects.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/runner/models/track_models.h"

namespace Game::RunnerEffects {

using namespace Palette;

ParticleEffect Dust() {
    return {.radius = {0.2f, 0, 0.1f}, .speed = {0.4f, 1}, .lifetime = 0.35f, .size = {0.25f, 0.45f}};
}

ParticleEffect Sparkles() {
    return {.bursts = {{.minCount = 7}},
            .spread = 100,
            .speed = {2.5f, 4.5f},
            .drag = 3,
            .followsEmitter = true,
            .lifetime = 0.45f,
            .size = {0.35f, 0.6f},
            .colors = {kWater, kYellow, kBlue},
            .shape = ParticleShape::Sparkle};
}

// Thrown straight up at 7, a gem stops rising after 7 / 16 = 0.44 seconds, so a life of 0.8 covers
// the climb and most of the fall. A change of gravity or speed needs a matching lifetime.
ParticleEffect SpilledGems() {
    return {.spread = 55,
            .speed = {4, 7},
            .gravity = 16,
            .followsEmitter = true,
            .lifetime = 0.8f,
            .size = 0.6f,
            .spin = {200, 500},
            .mesh = MeshOf(GemModel)};
}

// Three rounds of 50, 0.35 seconds apart. The last comes 0.7 seconds after the first, within the
// shortest life of 1.4, so all 150 pieces are in the air together.
ParticleEffect Confetti() {
    return {.bursts = {{.minCount = 50, .cycles = 3, .interval = 0.35f}},
            .spread = 50,
            .speed = {6, 12},
            .gravity = 6,
            .drag = 2,
            .lifetime = {1.4f, 2},
            .size = {0.18f, 0.3f},
            .spin = {200, 600},
            .colors = {kRose, kYellow, kBlue, kGreen, kPurple, kWhite},
            .shape = ParticleShape::Confetti};
}

ParticleEffect SeaSpray() {
    return {.bursts = {{.minCount = 45}},
            .radius = {0.5f, 0, 0.5f},
            .spread = 22,
            .speed = {4, 10},
            .gravity = 18,
            .lifetime = {0.6f, 1},
            .size = {0.2f, 0.5f},
            .colors = {kWhite, kIce}};
}

} // namespace Game::RunnerEffects

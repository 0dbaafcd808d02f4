/*
 * Describes particle effects as plain data and attaches the one that belongs to a care. Drift and
 * Spray give the two basic motions, EmitterOf chooses between them and adds colours and a place,
 * and AddCareEffect turns the result into a child object. The remaining functions only return an
 * effect, which the caller must play.
 */
#include "apps/salon/models/care_effects.h"

#include "apps/common/models/palette.h"
#include "apps/salon/models/care_layout.h"
#include "engine/particles/particle_system.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

/// An effect and where it comes from, measured from the customer's hips.
struct Emitter {
    // Added to the hips of the care's layout, so a negative y, as for the pedicure, lies below
    // them.
    Vec3 offset;
    ParticleEffect effect;
};

/// Drifts upward from anywhere within `radius`.
ParticleEffect Drift(ParticleShape shape, std::vector<Color> colors, Vec3 radius, ValueRange size) {
    // At 9 a second, living 1.3 seconds at most, about 12 particles are in the air at once.
    return {
        .loop = true,
        .rate = 9,
        .radius = radius,
        .speed = {0.4f, 0.8f},
        .lifetime = {0.8f, 1.3f},
        .size = size,
        .colors = std::move(colors),
        .shape = shape,
    };
}

/// Is thrown up and falls.
ParticleEffect Spray(ParticleShape shape, std::vector<Color> colors) {
    // Gravity outweighs the throw within the lifetime: even a particle sent straight up at 2.2
    // rises about 0.4 and is 0.16 below its start after 0.8 seconds.
    return {
        .loop = true,
        .rate = 16,
        .radius = {0.3f, 0.1f, 0.2f},
        .spread = 65,
        .speed = {1.2f, 2.2f},
        .gravity = 6,
        .lifetime = 0.8f,
        .size = {0.11f, 0.18f},
        .spin = {120, 360},
        .colors = std::move(colors),
        .shape = shape,
    };
}

// The heights follow the part of the body treated: 1.05 above the hips for cutting and dyeing
// hair, 0.15 below them for the feet.
Emitter EmitterOf(CareType care) {
    using enum ParticleShape;
    const Color steam = kWhite.WithAlpha(0.55f);
    switch (care) {
        case CareType::HairCut: return {{0, 1.05f, 0}, Spray(Confetti, {kCocoa, kWalnut})};
        case CareType::HairWash:
            return {{0, 0.6f, 0.6f}, Drift(Bubble, {kWhite, kIce, kWater}, {0.6f, 0.1f, 0.4f}, {0.16f, 0.3f})};
        case CareType::HairDye: return {{0, 1.05f, 0}, Spray(Disc, {kRose, kPurple, kTeal, kYellow})};
        case CareType::Manicure:
            return {{0, 0.3f, -0.5f}, Drift(Sparkle, {kRose, kYellow}, {0.45f, 0.05f, 0.15f}, {0.18f, 0.3f})};
        case CareType::Pedicure:
            return {{0, -0.15f, -0.6f}, Drift(Bubble, {kWhite, kIce, kPink}, {0.4f, 0.05f, 0.3f}, {0.12f, 0.22f})};
        case CareType::Perm: return {{0, 1.1f, 0.2f}, Drift(Disc, {steam}, {0.65f, 0.1f, 0.3f}, {0.2f, 0.36f})};
        case CareType::Spa: return {{0, 0.35f, 0}, Drift(Disc, {steam}, {0.7f, 0.05f, 0.6f}, {0.2f, 0.4f})};
        case CareType::Solarium:
            return {{-0.2f, 0.2f, 0}, Drift(Sparkle, {kYellow, kOrange}, {0.9f, 0.1f, 0.4f}, {0.2f, 0.34f})};
    }
    // Reached only by a value without a case, which gets a default effect right at the hips. A new
    // care needs a case of its own above.
    return {};
}

} // namespace

Ref<Object> AddCareEffect(Object& parent, CareType care) {
    // Not const, because its effect is moved into the particle system below; the offset is read
    // before that.
    Emitter emitter = EmitterOf(care);
    // Starts inactive, so nothing is seen until the caller activates the returned object.
    Object& object = parent.AddChild("Particle", {.at = LayoutOf(care).hips + emitter.offset, .active = false});
    object.AddComponent<ParticleSystem>(std::move(emitter.effect));
    return object;
}

// Thrown out in one burst and not at a steady rate; the drag soon slows the sparkles.
ParticleEffect SparkleBurst(std::vector<Color> colors) {
    return {
        .bursts = {{.minCount = 18}},
        .radius = Vec3{0.3f},
        .spread = 110,
        .speed = {1.5f, 3},
        .drag = 3,
        .lifetime = {0.6f, 1},
        .size = {0.22f, 0.42f},
        .colors = std::move(colors),
        .shape = ParticleShape::Sparkle,
    };
}

// The negative gravity makes the puff rise, while the positive one in Spray pulls down.
ParticleEffect SteamPuff() {
    return {
        .bursts = {{.minCount = 14}},
        .radius = {0.35f, 0.45f, 0.35f},
        .spread = 120,
        .speed = {0.8f, 1.6f},
        .gravity = -1,
        .drag = 3,
        .lifetime = {0.5f, 0.8f},
        .size = {0.4f, 0.7f},
        .colors = {kWhite, kIce},
    };
}

// Keeps the loop and motion of Drift but lowers its rate from 9 to 4, which leaves about 5
// particles in the air at most.
ParticleEffect Whiffs() {
    ParticleEffect whiffs =
        Drift(ParticleShape::Disc, {Darker(kLime, 0.3f).WithAlpha(0.7f)}, {0.3f, 0.05f, 0.3f}, {0.1f, 0.2f});
    whiffs.rate = 4;
    return whiffs;
}

} // namespace Game::Orchidia

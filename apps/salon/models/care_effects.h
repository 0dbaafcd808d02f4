#pragma once

#include "apps/common/prelude.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/object.h"
#include "salon/care/care_type.h"

namespace Game::Orchidia {

/// Adds, hidden, what flies about a machine on `parent`'s origin while its care runs.
Ref<Object> AddCareEffect(Object& parent, CareType care);

/// Once: a shower of twinkles around a head.
ParticleEffect SparkleBurst(std::vector<Color> colors);
/// Once: a cloud of steam, thick enough to hide a change of clothes.
ParticleEffect SteamPuff();
/// Loops: whiffs that rise from unwashed hair.
ParticleEffect Whiffs();

} // namespace Game::Orchidia

#pragma once

#include <array>

#include "engine/particles/particle_effect.h"

namespace Engine {

/// The textures of the built-in particle shapes: `app.Get<ParticleShapes>()`.
class ParticleShapes {
public:
    ParticleShapes();

    const TexturePtr& Get(ParticleShape shape) const { return _textures[static_cast<std::size_t>(shape)]; }

private:
    std::array<TexturePtr, static_cast<std::size_t>(ParticleShape::Confetti) + 1> _textures;
};

} // namespace Engine

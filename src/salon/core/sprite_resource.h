#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "salon/care/care_type.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// A picture for each care, in the order of `CareType`.
struct SpriteResource {
    std::vector<Sprite> sprites;

    const Sprite& Of(CareType care) const { return sprites.at(static_cast<std::size_t>(care)); }
};

} // namespace Game::Orchidia

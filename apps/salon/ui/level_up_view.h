#pragma once

#include "salon/ui/level_up_animation.h"

namespace Game::Orchidia {

/// Adds the star that celebrates a new level. It takes no touches, and is hidden between celebrations.
Ref<LevelUpAnimation> AddLevelUpAnimation(Object& parent);

} // namespace Game::Orchidia

#pragma once

#include "engine/tween/tween.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Makes a supply item jump from wherever it is held to a point, and destroys it there.
Tween SwallowItem(Ref<Object> item, Vec3 point);

} // namespace Game::Orchidia

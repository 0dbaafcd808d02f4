#pragma once

#include "apps/idle/prelude.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// The meadow, the yard with its fence and paths, the road, and what grows around them.
void BuildGrounds(Object& grounds);

} // namespace Game::Farm

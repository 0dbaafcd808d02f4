#pragma once

#include "apps/idle/prelude.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// The scene "Farm".
void BuildFarmLevel(Object& root);

} // namespace Game::Farm

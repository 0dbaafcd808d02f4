#pragma once

#include "engine/core/app_definition.h"

namespace Game {

/// Gem Dash: two causeways over the sea that play every piece of the runner template.
Engine::AppDefinition DefineRunner();

} // namespace Game

#pragma once

#include "engine/core/app.h"

namespace Game::Farm {

/// The whole app, for a host to run.
Engine::AppDefinition DefineFarm();

} // namespace Game::Farm

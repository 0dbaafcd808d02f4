/*
 * Offers the salon's whole app definition through a single function.
 */
#pragma once

#include "engine/core/app.h"

namespace Game::Orchidia {

Engine::AppDefinition DefineSalon();

} // namespace Game::Orchidia

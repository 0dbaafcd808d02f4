#pragma once

#include "engine/scene/object.h"

namespace Game::Orchidia {

/// The game's one level: the floor plan, furnished from the tables.
void BuildSalonLevel(Engine::Object& root);

} // namespace Game::Orchidia

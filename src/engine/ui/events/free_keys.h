#pragma once

#include "engine/core/math.h"

namespace Engine {

/// The direction keys as the game is to read them: zero while a dialog's backdrop covers the screen, since that keeps
/// fingers from the game too.
Vec2 FreeKeyDirection();

} // namespace Engine

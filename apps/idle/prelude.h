#pragma once

#include "apps/common/prelude.h" // IWYU pragma: export
#include "arcade_idle/prelude.h" // IWYU pragma: export
#include "game_shell/prelude.h"  // IWYU pragma: export

/// Petal Farm, the small game that plays the idle kit: lavender is grown, pressed, boiled and sold.
namespace Game::Farm {
using namespace VeskStudio::ArcadeIdleSystem;
namespace ArcadeIdleSystem = VeskStudio::ArcadeIdleSystem;
} // namespace Game::Farm

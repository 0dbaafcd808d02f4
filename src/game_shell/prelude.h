#pragma once

#include "framework/prelude.h" // IWYU pragma: export

/// The shell around every game of ours: boot, scenes, levels, the HUD and the panels.
namespace Game {
using namespace Engine;
using namespace VeskStudio;
} // namespace Game

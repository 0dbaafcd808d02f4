#pragma once

#include "engine/core/math.h" // IWYU pragma: export

namespace Game {
using namespace Engine;
} // namespace Game

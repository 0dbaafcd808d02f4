#pragma once

#include "engine/core/describe.h"

namespace Game {

/// The scenes that every game has. Each is named as its enumerator is.
enum class DefaultSceneNames { Initialize, Splash, GameUI };
DESCRIBE_ENUM(DefaultSceneNames, Initialize, Splash, GameUI)

} // namespace Game

#pragma once

#include "game_shell/levels/level.h"

namespace Game {

/// Makes a scene a level: adds the object "Level", on the shared channels and started by the first touch. Build the
/// level's world under that object.
///
/// It ends as soon as it enters its before-success or before-fail state. To put a celebration in between, pass
/// `endsAtOnce = false` and call its `OnLevelBeforeSuccess` and `OnLevelBeforeFail` when that is over.
Ref<Level> AddLevel(Object& root, bool endsAtOnce = true);

} // namespace Game

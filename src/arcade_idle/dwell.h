#pragma once

#include "arcade_idle/prelude.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Whether a timer that adds up physics steps has got to `seconds`, but for the rounding of that sum.
inline bool HasReached(float timer, float seconds) {
    return timer >= seconds - Time::kPhysicsStep / 100;
}

} // namespace VeskStudio::ArcadeIdleSystem

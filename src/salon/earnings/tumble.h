#pragma once

#include "engine/core/random.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// A uniform draw between `-reach` and `reach`.
inline float RandomOffset(float reach) {
    return Random::Shared().Range(-reach, reach);
}

/// The Euler angles of a bill or a star that has been tossed.
inline Vec3 RandomTumble() {
    constexpr float kTilt = 40;
    constexpr float kRoll = 5;
    return {RandomOffset(kTilt), RandomOffset(kTilt), RandomOffset(kRoll)};
}

} // namespace Game::Orchidia

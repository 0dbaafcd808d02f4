#pragma once

#include "tools/playtest/hands.h"

namespace Playtest {

/// A player. It may read the whole world to decide, but changes it only through its hands.
class Bot {
public:
    virtual ~Bot() = default;

    /// Called before each frame in which the hands are not waiting, from the splash screen on.
    virtual void Act(Hands& hands) = 0;
};

} // namespace Playtest

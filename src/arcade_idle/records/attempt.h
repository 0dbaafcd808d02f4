#pragma once

#include <exception>
#include <string_view>

#include "arcade_idle/prelude.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Runs a save, a load or a remote merge that the game can do without. A failure is a warning about `what`, and what
/// was done before it stays.
template <class Work>
void Attempt(std::string_view what, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Warning("{} failed: {}", what, error.what());
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

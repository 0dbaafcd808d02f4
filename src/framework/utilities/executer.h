#pragma once

#include <functional>

#include "framework/prelude.h"

namespace VeskStudio::Executer {

/// Calls `action` after `duration` seconds of game time, unless `host` is disabled or destroyed first.
Task RunAfter(Component& host, float duration, std::function<void()> action);

} // namespace VeskStudio::Executer

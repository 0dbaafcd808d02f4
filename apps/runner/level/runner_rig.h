#pragma once

#include "apps/runner/bindings/run_ending.h"
#include "apps/runner/course/course.h"

namespace Game {

/// Adds the runner with all that travels along: its followers, the swipe input, the cameras, the gem counter and the
/// effects. The ending that it returns still lacks its platform.
Ref<RunEnding> AddRunnerRig(Level& level, const Course& course, const SplinePath& path);

} // namespace Game

#pragma once

#include "apps/runner/course/course.h"

namespace Game {

/// Builds the level scene of a course.
void BuildRunnerLevel(Object& root, const Course& course);

} // namespace Game

#pragma once

#include "apps/runner/course/course.h"

namespace Game {

/// Adds the causeway: its tiles, less those of the holes, its rails and the piles that it stands on.
void AddRoad(Object& level, const Course& course, const SplinePath& path);

} // namespace Game

#pragma once

#include "apps/runner/course/course.h"

namespace Game {

/// Nothing further from the camera can be seen through the haze.
inline constexpr float kSightDistance = 85;

/// Adds the sea and the islands along the road, and sets the light and the haze.
void AddSeascape(Object& level, const Course::Look& look, const SplinePath& path);

} // namespace Game

#pragma once

#include "apps/runner/course/course.h"
#include "game_shell/doors/door.h"
#include "game_shell/high_score/high_score_platform.h"

namespace Game {

/// Adds the course's gems and the manager that counts them.
void AddGems(Object& level, const Course& course, const SplinePath& path);

/// Adds a row of math doors across the road, and returns them from the left.
std::vector<Ref<Door>> AddGateRow(Object& parent, const Placement& place, const Course::GateRow& row);

/// Adds the finish line, and the score platform behind it.
Ref<HighScorePlatform> AddFinish(Object& parent, const Placement& place);

} // namespace Game

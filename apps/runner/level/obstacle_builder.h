#pragma once

#include "apps/runner/bindings/runner_trigger.h"
#include "apps/runner/course/course.h"

namespace Game {

/// Adds an obstacle with the model of its type, and returns the trigger that the runner bumps into.
Ref<RunnerTrigger> AddTrackObstacle(Object& parent, const Placement& place, const Course::ObstacleSpot& spot);

/// Adds the trigger in a hole of the road.
Ref<RunnerTrigger> AddHazard(Object& parent, const Course& course, const SplinePath& path, const Course::Hole& hole);

/// Adds two gates across the road, which the runner pushes open and which swing shut behind it.
void AddSwingDoors(Object& parent, const Placement& place);

/// Adds a rainbow over the road.
void AddRainbow(Object& parent, const Placement& place);

} // namespace Game

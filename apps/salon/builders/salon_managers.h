#pragma once

#include <vector>

#include "salon/care/care_management.h"
#include "salon/care/stage_manager.h"
#include "salon/core/map_management.h"

// Like all managers of a salon, these end with its level.

namespace Game::Orchidia {

/// Listens to the machines.
Ref<CareManagement> AddCareManagement(Object& parent, ExpectationAmountCalculator wishTable);

/// For analytics, the player is in the stage whose origin is within half of `stageWidth` of the camera, along x.
Ref<StageManager> AddStageManager(Object& parent, std::vector<Ref<Stage>> stages, float stageWidth);

/// Customers leave at `exit`, a point on the navigation mesh in the parent's space. The caller sets all other fields.
Ref<MapManagement> AddMap(Object& parent, Vec3 exit);

} // namespace Game::Orchidia

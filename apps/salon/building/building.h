#pragma once

#include "apps/salon/building/floor_plan.h"
#include "engine/scene/object.h"

// The salon's house and grounds: all that is only looked at and walked around.
namespace Game::Orchidia {

/// The lobby, the outer walls, the planters between the stages and the ground to walk on. Not the stages' insides.
void BuildHouse(Object& parent);
/// The street, the truck's lane, the gardens and the neighbours, as far as any window shows.
void BuildSurroundings(Object& parent);

/// A stage's floor, back wall and decor, around the stage's origin.
void BuildOpenStage(Object& parent, Plan::Wing wing);
/// The same place as a building site, fenced off from the player.
void BuildClosedStage(Object& parent, Plan::Wing wing);

/// The colour that stands for a stage.
Color AccentOf(Plan::Wing wing);

} // namespace Game::Orchidia

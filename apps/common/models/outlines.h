#pragma once

#include <vector>

#include "apps/common/prelude.h"
#include "engine/core/math.h"

namespace Game {

/// A closed figure in the xy plane that does not cross itself, in either direction. Those below are centred on the
/// origin, with any point at the top.
using Outline = std::vector<Vec2>;

Outline OvalOutline(float radiusX, float radiusY, int sides = 12);
Outline RoundedOutline(float width, float height, float cornerRadius, int cornerSteps = 3);
/// A doorway: straight sides under a half circle.
Outline ArchOutline(float width, float height, int steps = 8);
Outline StarOutline(float outerRadius, float innerRadius, int points = 5);
/// A circle with a scalloped edge.
Outline FlowerOutline(float radius, int petals);
Outline HeartOutline(float width);

} // namespace Game

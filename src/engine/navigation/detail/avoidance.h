#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine::Detail {

/// Somebody on the floor, as the others see them.
struct Pedestrian {
    Vec3 position;
    Vec3 velocity;
    float radius = 0;
};

/// How far to the right (the tangent of the angle, negative to the left) `walker` should veer from its wanted velocity
/// to pass the others. It only ever veers and never stops or turns back, so a crowd cannot jam: where there is no
/// room, people brush through one another.
float Veer(const Pedestrian& walker, float distanceLeft, std::span<const Pedestrian> crowd);

} // namespace Engine::Detail

#pragma once

#include <span>

#include "engine/physics/volume.h"

namespace Engine::Detail {

/// The part of `offset` by which the movers, as one, get past the obstacles, sliding along them. `freedom` is one for
/// each axis along which they may be pushed aside, else zero.
Vec3 SlideAmong(std::span<const Volume> movers, std::span<const Volume> obstacles, Vec3 offset, Vec3 freedom);

} // namespace Engine::Detail

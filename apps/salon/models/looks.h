#pragma once

#include <array>
#include <functional>

#include "apps/salon/models/finish.h"
#include "engine/scene/object.h"

namespace Game::Orchidia {

/// One object for each finish, in the order of `Finish` and named after it. Only the plain one starts out shown.
/// The first child of each, "Model", is free to be squashed and shaken.
using Looks = std::array<Ref<Object>, kFinishes.size()>;

/// Adds the looks under `parent`. `build` adds the child "Model" to the look that it is given.
Looks AddLooks(Object& parent, const std::function<void(Object& look, Finish finish)>& build);

/// Adds an empty child that marks a place on the floor and a way to face.
Ref<Transform> AddAnchor(Object& parent, std::string name, Vec3 at, float yaw = 0);

} // namespace Game::Orchidia

#pragma once

#include <memory>
#include <span>

#include "engine/navigation/detail/nav_mesh.h"
#include "engine/navigation/nav_mesh_settings.h"
#include "engine/physics/volume.h"

namespace Engine::Detail {

/// Makes the level mesh, at height `ground`, of the floors among `volumes` less the obstacles among them.
/// Throws when nothing is left to walk on.
std::unique_ptr<NavMesh> BakeNavMesh(std::span<const Volume> volumes, float ground, const NavMeshSettings& settings);

} // namespace Engine::Detail

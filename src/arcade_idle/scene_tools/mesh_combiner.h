#pragma once

#include <vector>

#include "arcade_idle/prelude.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Merges meshes into one.
class MeshCombiner final : public Component {
public:
    std::vector<Ref<MeshRenderer>> sourceMeshFilters;
    Ref<MeshRenderer> targetMeshFilter;

    /// Gives the target a new mesh of all the sources, in the coordinates of the world. The sources stay as they are.
    void CombineMeshes() const;
};

} // namespace VeskStudio::ArcadeIdleSystem

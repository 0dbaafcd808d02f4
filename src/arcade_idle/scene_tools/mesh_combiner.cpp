/*
 * Pairs each source mesh with its world matrix and combines the list; a target that is itself
 * moved or scaled shifts the result again.
 */
#include "arcade_idle/scene_tools/mesh_combiner.h"

#include "engine/graphics/mesh.h"

namespace VeskStudio::ArcadeIdleSystem {

void MeshCombiner::CombineMeshes() const {
    std::vector<MeshPart> parts;
    parts.reserve(sourceMeshFilters.size());
    for (const auto& source : sourceMeshFilters) {
        parts.push_back({source->mesh, source->GetTransform().WorldMatrix()});
    }
    targetMeshFilter->mesh = Mesh::Combine(parts);
}

} // namespace VeskStudio::ArcadeIdleSystem

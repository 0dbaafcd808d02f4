#include "engine/graphics/frame/static_batches.h"

#include <algorithm>

#include "engine/graphics/frame/solid_batcher.h"

namespace Engine {
namespace {

/// Larger patches mean fewer draws, but more triangles drawn beyond the screen's edge.
constexpr float kPatchSize = 3.0f;

} // namespace

void StaticBatches::Add(MeshItem item, const Vec3& worldCentre) {
    const Vec2 cell = glm::floor(Vec2(worldCentre.x, worldCentre.z) / kPatchSize);
    auto patch = std::ranges::find_if(_patches, [&](const Patch& known) {
        return known.cell == cell && known.joined.castsShadows == item.castsShadows &&
               known.joined.shading == item.shading;
    });
    if (patch == _patches.end()) {
        patch = _patches.insert(patch, {.cell = cell, .joined = {{}, std::move(item.shading), item.castsShadows}});
    }
    patch->parts.push_back(std::move(item.part));
}

bool StaticBatches::Flush(SolidBatcher& solids, std::vector<MeshDraw>& stillCasters) {
    bool changed = std::erase_if(_patches, [](const Patch& patch) { return patch.parts.empty(); }) > 0;
    for (Patch& patch : _patches) {
        if (patch.parts != patch.joinedParts) {
            patch.joined.part.mesh = Mesh::Combine(patch.parts);
            patch.joinedParts = patch.parts;
            changed = true;
        }
        patch.parts.clear();
        const MeshPtr& mesh = patch.joined.part.mesh;
        if (patch.joined.castsShadows) {
            stillCasters.push_back({mesh, RangeFrom(0, mesh->Data().indices), kPlainInstance, patch.joined.shading});
        }
        solids.AddPictureOnly(patch.joined, mesh->LocalBounds());
    }
    return changed;
}

} // namespace Engine

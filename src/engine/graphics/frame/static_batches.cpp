/*
 * Sorts still meshes into square cells of floor and joins each cell's parts into a mesh that
 * outlives the frame. Add collects this frame's parts; Flush compares them with those last joined,
 * rebuilds where they differ, and empties the collection for the next frame. Joined vertices are
 * in world space, so a mesh's local bounds serve as world bounds.
 */
#include "engine/graphics/frame/static_batches.h"

#include <algorithm>

#include "engine/graphics/frame/solid_batcher.h"

namespace Engine {
namespace {

/// Larger patches mean fewer draws, but more triangles drawn beyond the screen's edge.
constexpr float kPatchSize = 3.0f;

} // namespace

void StaticBatches::Add(MeshItem item, const Vec3& worldCentre) {
    // Rounding down keeps cells equally wide across zero: a centre at x = -0.5, z = 4 falls in
    // cell (-1, 1).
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

void StaticBatches::Flush(SolidBatcher& solids, std::vector<MeshDraw>& stillCasters, StillCasters& found) {
    std::erase_if(_patches, [&](const Patch& patch) {
        if (patch.parts.empty() && patch.joined.castsShadows) {
            found.changed.push_back(patch.joined.part.mesh->LocalBounds());
        }
        return patch.parts.empty();
    });
    for (Patch& patch : _patches) {
        MeshPtr& mesh = patch.joined.part.mesh;
        // The comparison heeds order, so the same parts added in another order are joined anew.
        if (patch.parts != patch.joinedParts) {
            if (mesh && patch.joined.castsShadows) {
                found.changed.push_back(mesh->LocalBounds());
            }
            mesh = Mesh::Combine(patch.parts);
            patch.joinedParts = patch.parts;
            if (patch.joined.castsShadows) {
                found.changed.push_back(mesh->LocalBounds());
            }
        }
        patch.parts.clear();
        if (patch.joined.castsShadows) {
            // Pushed in step with `found.bounds`, whose indices `StillShadowWindow::Follow` uses
            // to pick casters.
            stillCasters.push_back({mesh, RangeFrom(0, mesh->Data().indices), kPlainInstance, patch.joined.shading});
            found.bounds.push_back(mesh->LocalBounds());
        }
        solids.AddPictureOnly(patch.joined, mesh->LocalBounds());
    }
}

} // namespace Engine

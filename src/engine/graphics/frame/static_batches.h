#pragma once

#include <vector>

#include "engine/graphics/frame/mesh_item.h"
#include "engine/graphics/frame/still_shadows.h"

namespace Engine {

class SolidBatcher;

/// Joins the meshes that stand still into one mesh for each patch of floor and each shading, and keeps those from
/// frame to frame. A patch is joined anew when one of its members has come, gone or changed.
class StaticBatches {
public:
    /// Every member must be added again each frame.
    void Add(MeshItem item, const Vec3& worldCentre);
    /// Hands the joined meshes to `solids` for the picture, and those that cast shadows to `stillCasters`, and forgets
    /// the patches that nothing was added to.
    void Flush(SolidBatcher& solids, std::vector<MeshDraw>& stillCasters, StillCasters& found);

private:
    struct Patch {
        Vec2 cell;
        MeshItem joined;
        std::vector<MeshPart> joinedParts;
        std::vector<MeshPart> parts;
    };

    std::vector<Patch> _patches;
};

} // namespace Engine

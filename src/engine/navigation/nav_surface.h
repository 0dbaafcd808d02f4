#pragma once

#include "engine/navigation/nav_mesh_settings.h"
#include "engine/scene/object.h"

namespace Engine {

/// Makes the level ground, at its object's height, that agents walk on. It bakes the solid scenery colliders on and
/// below its object: those whose top is at that height are floor, those that rise from it are obstacles.
/// Of several surfaces, the one baked last is the one walked on.
class NavSurface final : public Component {
public:
    /// It bakes when it is enabled, ahead of the game's own components, so it sees the scene as it was built.
    static constexpr int kExecutionOrder = -1000;

    NavMeshSettings settings;
    LayerMask layers = kAllLayers;
    /// Hidden objects and disabled colliders count too, so that nobody is caught in furniture that appears later.
    bool includeInactive = true;

    /// Bakes again, from the scene as it stands; agents find new ways. Throws when there is no floor.
    void Bake();

private:
    void OnEnable() override { Bake(); }
    void OnDisable() override;
};

} // namespace Engine

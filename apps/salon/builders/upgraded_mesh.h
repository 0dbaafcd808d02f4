#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "salon/areas/improvable_area.h"

namespace Game::Orchidia {

/// Gives a model another mesh once an area that has no looks to choose from is upgraded.
class UpgradedMesh final : public Component {
public:
    Ref<ImprovableArea> area;
    Ref<MeshRenderer> model;
    MeshPtr upgraded;

    void Refresh() const {
        if (area->GetUpgradeLevel() > 0) {
            model->mesh = upgraded;
        }
    }

private:
    void OnStart() override { Refresh(); }
};

} // namespace Game::Orchidia

#pragma once

#include <vector>

#include "arcade_idle/prelude.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Has objects drawn after everything transparent, so that a mask can hide them.
class MaskObject final : public Component {
public:
    static constexpr int kRenderQueue = 3002;

    /// Each has a mesh renderer, which gets a material of its own.
    std::vector<Ref<Object>> ObjMasked;

private:
    void OnStart() override {
        for (const auto& object : ObjMasked) {
            object->GetComponent<MeshRenderer>()->OwnMaterial().renderQueue = kRenderQueue;
        }
    }
};

} // namespace VeskStudio::ArcadeIdleSystem

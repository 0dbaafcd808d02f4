#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// Shows a mesh at its object's transform.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shown, MaterialPtr look = nullptr);

    MeshPtr mesh;
    /// Turn it off for floors and whatever lies flat on them: it saves drawing them twice, and the shadows that
    /// fall on them get softer edges.
    bool castsShadows = true;
    bool receivesShadows = true;
    /// A promise that it seldom moves, shows, hides or changes, so that it can be joined with its neighbours once.
    /// Breaking the promise costs only time.
    bool isStatic = false;

    Bounds WorldBounds() const override;
    void Submit(FrameBuilder& frame) override;
};

} // namespace Engine

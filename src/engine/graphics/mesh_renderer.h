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
    /// A promise that it seldom moves, shows, hides or changes, so that it can be joined with its neighbours once and
    /// its shadow drawn once. Breaking the promise costs only time: one that moves or changes its colour is drawn as
    /// any other until it has stood still for `kSettlingFrames`.
    bool isStatic = false;

    static constexpr int kSettlingFrames = 30;

    Bounds WorldBounds() const override;
    void Submit(FrameBuilder& frame) override;

private:
    Mat4 _lastPlace{1.0f};
    Color _lastTint;
    int _stillFrames = kSettlingFrames;
    bool _submitted = false;
};

} // namespace Engine

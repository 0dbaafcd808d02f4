#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "game_shell/prelude.h"

namespace Game {

/// Makes something see-through while the collider tagged "FollowerCam" is inside its trigger.
/// A renderer with particles or a text on or below it is left alone.
class Fader final : public Component {
public:
    /// What fades; when unset, its own object.
    Ref<Transform> container;

    void SetAlpha(float alpha, float duration);
    void SetRendererAlphas(float alpha) { SetAlpha(alpha, kQuickSeconds); }
    void SetRendererAlpha1() { SetAlpha(1, kSlowSeconds); }
    /// Leaves a ghost of it.
    void SetRendererAlpha0() { SetAlpha(kGhostAlpha, kSlowSeconds); }

private:
    static constexpr float kQuickSeconds = 0.7f;
    static constexpr float kSlowSeconds = 1;
    static constexpr float kGhostAlpha = 0.2f;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Renderer>> _renderers;
};

} // namespace Game

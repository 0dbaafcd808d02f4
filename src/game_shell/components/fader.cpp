/*
 * Fades the alpha of renderers that are gathered once, at start, so those added later are not
 * included. The trigger and the public setters all end in SetAlpha, which runs one tween for each
 * renderer.
 */
#include "game_shell/components/fader.h"

#include "engine/graphics/world_text.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/value_tween.h"
#include "game_shell/tags.h"

namespace Game {
namespace {

constexpr float kAlphaAroundCamera = 0.1f;

} // namespace

void Fader::OnStart() {
    _renderers = (container ? container->GetObject() : GetObject()).GetComponentsInChildren<Renderer>();
    std::erase_if(_renderers, [](const Ref<Renderer>& renderer) {
        return renderer->GetComponentInChildren<ParticleSystem>() || renderer->GetComponentInChildren<WorldText>();
    });
}

void Fader::OnTriggerEnter(Collider& other) {
    if (Tags::Has(other, Tags::kFollowerCam)) {
        SetRendererAlphas(kAlphaAroundCamera);
    }
}

void Fader::OnTriggerExit(Collider& other) {
    if (Tags::Has(other, Tags::kFollowerCam)) {
        SetRendererAlphas(1);
    }
}

void Fader::SetAlpha(float alpha, float duration) {
    // Entries that have become null go first, since the tweens reach the material through them.
    std::erase(_renderers, nullptr);
    for (const Ref<Renderer>& renderer : _renderers) {
        KillTweens(renderer); // Or a slower fade from before would have the last word.
        // The tween reads the present alpha, so an interrupted fade goes on from where it stood,
        // say from 0.4 up to 1. The lambdas hold their own copy of the reference because they
        // outlive the loop.
        TweenTo(
            renderer, [renderer] { return renderer->OwnMaterial().color.a; },
            [renderer](float value) { renderer->OwnMaterial().color.a = value; }, alpha, duration);
    }
}

} // namespace Game

/*
 * Carries out the feedback effects: a sound, a haptic preset or a slide. Only the slide heeds the
 * direction; the other two play the same either way.
 */
#include "engine/feedback/effects.h"

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Engine {

void AudioEffect::Play(PlayDirection) {
    source->pitch = Random::Shared().Range(minPitch, maxPitch);
    source->PlayOneShot(source->clip);
}

void HapticEffect::Play(PlayDirection) {
    App::Current().Host<IHaptics>().Play(preset);
}

void PositionEffect::Play(PlayDirection direction) {
    const bool forward = direction == PlayDirection::Forward;
    const Vec3 from = forward ? origin : destination;
    const Vec3 to = forward ? destination : origin;
    // Has to be read before `Kill` ends the slide.
    const bool underWay = !_slide.IsDone();
    // An interrupted slide gets no starting point, so it sets off from where the object is;
    // otherwise it is placed at `from` first. It is generic because the two branches below pass
    // different tween types.
    const auto start = [&](const auto& slide) { _slide = (underWay ? Tween(slide) : slide.From(from)).With(ease); };

    _slide.Kill();
    // UI elements move by their anchored position, which has only two dimensions, so z is dropped.
    if (const auto rect = target->GetComponent<RectTransform>()) {
        start(AnchoredMoveTo(rect, Vec2(to), duration));
    } else {
        start(LocalMoveTo(target, to, duration));
    }
}

} // namespace Engine

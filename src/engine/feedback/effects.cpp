#include "engine/feedback/effects.h"

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"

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
    const bool underWay = !_slide.IsDone();
    _slide.Kill();

    const TweenOf<Vec3> slide = LocalMoveTo(target, forward ? destination : origin, duration);
    if (!underWay) {
        slide.From(forward ? origin : destination);
    }
    _slide = slide.With(ease);
}

} // namespace Engine

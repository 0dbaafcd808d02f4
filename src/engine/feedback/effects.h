#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/feedback/feedback_player.h"
#include "engine/tween/tween.h"

namespace Engine {

/// Plays a source's clip once, at a random pitch within a range.
class AudioEffect final : public FeedbackEffect {
public:
    Ref<AudioSource> source;
    float minPitch = 1;
    float maxPitch = 1;

    explicit AudioEffect(Ref<AudioSource> source = {}) : source(source) {}

    void Play(PlayDirection direction) override;
};

class HapticEffect final : public FeedbackEffect {
public:
    HapticPreset preset;

    explicit HapticEffect(HapticPreset preset) : preset(preset) {}

    void Play(PlayDirection direction) override;
};

/// Slides an object from `origin` to `destination`, or in reverse back again. The two are local positions, or
/// anchored positions for a UI element. Played while it is still under way, it goes on from where the object is.
class PositionEffect final : public FeedbackEffect {
public:
    Ref<Transform> target;
    Vec3 origin = kZero;
    Vec3 destination = kZero;
    float duration = 0.25f;
    Ease ease = Ease::OutCubic;

    explicit PositionEffect(Ref<Transform> target = {}) : target(target) {}

    void Play(PlayDirection direction) override;

private:
    Tween _slide;
};

} // namespace Engine

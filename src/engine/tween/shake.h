#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Engine {

struct Shake {
    /// The size of the first swing: degrees for a rotation, units of scale for a scale.
    float strength = 1;
    /// Swings per second.
    int vibrato = 10;
    /// By how many degrees a swing may stray from going straight back.
    float randomness = 90;
    /// Whether the swings shrink as the time runs out.
    bool fadeOut = true;
};

/// Shakes end where they began. One that is made, or joined to a sequence, after another tween of the same property
/// rides on top of that tween.
Tween ShakeScale(Ref<Transform> transform, float seconds, Shake shake);
Tween ShakeRotation(Ref<Transform> transform, float seconds, Shake shake);

} // namespace Engine

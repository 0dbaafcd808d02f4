#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "salon/prelude.h"

// The bar that fills over the head of whoever works.

namespace Game::Orchidia {

/// Pops the bar up, and fills its image over the time that is left, starting at the share that is already done.
/// Returns the filling.
Tween StartWorkBar(Ref<Transform> bar, Ref<Image> fillImage, float workDuration, float remainingDuration);

/// Shrinks the bar and then hides it.
void HideWorkBar(Ref<Transform> bar);

/// What is left of a duration for a character with that work speed.
constexpr float Shortened(float duration, float workSpeed) {
    return duration > workSpeed ? duration - workSpeed : 0;
}

} // namespace Game::Orchidia

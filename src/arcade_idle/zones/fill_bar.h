#pragma once

#include "arcade_idle/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace VeskStudio::ArcadeIdleSystem {

/// What the bars of zones and of `ProgressUI` do alike.
namespace FillBar {

/// Without a duration the bar is set at once, and the tween is empty.
Tween Fill(Ref<Image> bar, float progress, float duration, Ease ease = Ease::OutQuad);
/// Shows the object and raises it, or lowers it and then hides it.
Tween Slide(Object& object, bool isShown);

} // namespace FillBar

} // namespace VeskStudio::ArcadeIdleSystem

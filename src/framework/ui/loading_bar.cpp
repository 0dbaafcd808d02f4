/*
 * Sets the fill at once or through a tween, keeping the latest tween so that `KillTween` can stop
 * it.
 */
#include "framework/ui/loading_bar.h"

#include "engine/ui/ui_tweens.h"

namespace VeskStudio {

void LoadingBar::OnCreate() {
    KillTween();
    fillImage->fillAmount = 0;
}

Tween LoadingBar::ChangeProgressBar(float progress, float duration) {
    if (duration == 0) {
        fillImage->fillAmount = progress;
        return {};
    }
    _tween = FillTo(fillImage, progress, duration);
    return _tween;
}

} // namespace VeskStudio

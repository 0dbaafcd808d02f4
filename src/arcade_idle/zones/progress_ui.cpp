/*
 * Fills a bar and slides it in or out, keeping the slide so that the next call can stop it.
 */
#include "arcade_idle/zones/progress_ui.h"

namespace VeskStudio::ArcadeIdleSystem {

Tween ProgressUI::ChangeProgressBar(float progress, float duration) const {
    return FillBar::Fill(fillBarImage, progress, duration, Ease::Linear);
}

void ProgressUI::ShowHideUI(bool isActive) {
    _slide.Kill();
    _slide = FillBar::Slide(*content, isActive);
    if (!isActive) {
        // Emptied after the slide, while nobody sees it.
        _slide.Then(this, [this] { ChangeProgressBar(0, 0); });
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

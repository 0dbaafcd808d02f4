/*
 * Closes a popup once, and picks the animation that its settings name.
 */
#include "salon/ui/ui_anim.h"

#include <stdexcept>

namespace Game::Orchidia {

void UIAnim::Hide() {
    // The flag is set before the animation starts and is never cleared, so further calls do
    // nothing and the object is destroyed once.
    if (!std::exchange(_hiding, true)) {
        GetAnimate().HideAnimate([this] { GetObject().Destroy(); });
    }
}

Animate<AnimationType>& UIAnim::GetAnimate() {
    if (!_animate) {
        // Built on first use, normally in `OnEnable`, so the settings must be in place by then.
        // Later changes to them have no effect.
        _animate = CreateAnimate();
    }
    return *_animate;
}

std::unique_ptr<Animate<AnimationType>> UIAnim::CreateAnimate() const {
    switch (animationType) {
        case AnimationType::Fade:
            return std::make_unique<FadeAnimate>(animateDuration, animateEase, GetObject(), canvasGroup);
        case AnimationType::Slide:
            return std::make_unique<SlideAnimate>(animateDuration, animateEase, GetObject(), slideTransform);
        case AnimationType::Scale:
            return std::make_unique<ScaleAnimate>(animateDuration, animateEase, GetObject(), scaleTransform);
    }
    throw std::out_of_range("No such animation type");
}

} // namespace Game::Orchidia

/*
 * Fills bars and slides objects in and out of view, and returns the tween so that the caller can
 * stop it or add to it.
 */
#include "arcade_idle/zones/fill_bar.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kRaised = 1;
constexpr float kLowered = -1;

} // namespace

Tween FillBar::Fill(Ref<Image> bar, float progress, float duration, Ease ease) {
    if (duration == 0) {
        // Progress may pass 1, so 1.2 fills the bar just to 1.
        bar->fillAmount = Clamp01(progress);
        return {};
    }
    return FillTo(bar, Clamp01(progress), duration).With(ease);
}

Tween FillBar::Slide(Object& object, bool isShown) {
    if (isShown) {
        object.SetActive(true);
        return LocalMoveYTo(object.GetTransform(), kRaised, kSlideSeconds).From(kLowered).With(Ease::OutBack);
    }
    // The object stays active until the tween ends, or the lowering would not be seen.
    return LocalMoveYTo(object.GetTransform(), kLowered, kSlideSeconds)
        .From(kRaised)
        .With(Ease::InBack)
        .Then(&object, [&object] { object.SetActive(false); });
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Runs two separate tweens for a work bar: one scales the bar, the other fills its image.
 */
#include "salon/characters/work_bar.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/extensions/number_extensions.h"

namespace Game::Orchidia {
namespace {

constexpr float kShrunkScale = 0.1f;
constexpr float kPopDuration = 0.25f;

} // namespace

Tween StartWorkBar(Ref<Transform> bar, Ref<Image> fillImage, float workDuration, float remainingDuration) {
    // A hide still in progress would otherwise deactivate the bar once it finished.
    KillTweens(bar);
    bar->GetObject().SetActive(true);
    ScaleTo(bar, 1, kPopDuration).From(kShrunkScale).With(Ease::OutBack);

    // With 3 of 8 seconds remaining, the filling starts at 1 - 0.375 = 0.625.
    const float done = 1 - NumberExtensions::Remap(remainingDuration, 0.f, workDuration, 0.f, 1.f);
    return FillTo(fillImage, 1, remainingDuration).From(done).With(Ease::Linear);
}

void HideWorkBar(Ref<Transform> bar) {
    KillTweens(bar);
    ScaleTo(bar, kShrunkScale, kPopDuration).With(Ease::InBack).Then(bar, [bar] { bar->GetObject().SetActive(false); });
}

} // namespace Game::Orchidia

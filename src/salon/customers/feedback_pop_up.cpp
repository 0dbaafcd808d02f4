/*
 * Shows a bubble that grows, stays for `displayDuration`, then fades while it floats up, and hides
 * itself. With a `displayDuration` of 2 that takes 1 + 2 + 1 = 4 seconds.
 */
#include "salon/customers/feedback_pop_up.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Game::Orchidia {
namespace {

constexpr float kStartScale = 0.2f;
constexpr float kGrowDuration = 1;
constexpr float kFadeDuration = 1;
constexpr float kFloatHeight = 0.6f;

} // namespace

void FeedbackPopUp::DisplayFeedback() {
    // A repeat may come while the last bubble still fades, and that one's `Hide` would cut the new
    // one short.
    StopAnimating();
    popUpHolder->SetLocalPosition(kZero);
    canvasGroup->alpha = 1;
    GetObject().SetActive(true);
    ScaleTo(popUpHolder, 1, kGrowDuration).From(kStartScale).Then(this, &FeedbackPopUp::FadeOut);
}

void FeedbackPopUp::FadeOut() {
    StopAnimating();
    FadeTo(canvasGroup, 0, kFadeDuration).After(displayDuration);
    LocalMoveYTo(popUpHolder, kFloatHeight, kFadeDuration).After(displayDuration).Then(this, &FeedbackPopUp::Hide);
}

void FeedbackPopUp::Hide() {
    StopAnimating();
    GetObject().SetActive(false);
}

void FeedbackPopUp::StopAnimating() const {
    KillTweens(popUpHolder);
    KillTweens(canvasGroup);
}

} // namespace Game::Orchidia

/*
 * Plays the opening and closing of a popup's object as tweens on one target. Opening shows the
 * object first and then tweens from a fixed start; closing stops the opening tween, and hands over
 * to the callback once the object is hidden.
 */
#include "salon/ui/animate.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Game::Orchidia {
namespace {

constexpr float kShrunkScale = 0.3f;
constexpr float kBelowTheScreen = -600;

} // namespace

void FadeAnimate::OpenAnimate() {
    Open(_canvasGroup);
    FadeTo(_canvasGroup, 1, Duration).From(0).With(Ease);
}

void FadeAnimate::HideAnimate(std::function<void()> completed) {
    KillTweens(_canvasGroup);
    // There is no start value, so a popup closed halfway through its opening fades on from where
    // it is.
    HideAfter(FadeTo(_canvasGroup, 0, Duration), std::move(completed));
}

void SlideAnimate::OpenAnimate() {
    Open(_slideTransform);
    // The height at which the transform stands on this call is where it comes to rest.
    MoveYTo(_slideTransform, _slideTransform->Position().y, Duration).From(kBelowTheScreen).With(Ease);
}

void SlideAnimate::HideAnimate(std::function<void()> completed) {
    KillTweens(_slideTransform);
    RefObject->SetActive(false);
    // Runs before `HideAnimate` returns, unlike in the other two ways.
    completed();
}

void ScaleAnimate::OpenAnimate() {
    Open(_scaleTransform);
    ScaleTo(_scaleTransform, 1, Duration).From(kShrunkScale).With(Ease);
}

void ScaleAnimate::HideAnimate(std::function<void()> completed) {
    KillTweens(_scaleTransform);
    HideAfter(ScaleTo(_scaleTransform, kShrunkScale, Duration), std::move(completed));
}

} // namespace Game::Orchidia

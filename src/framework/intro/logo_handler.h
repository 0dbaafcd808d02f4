#pragma once

#include "framework/intro/logo_animation_events.h"

namespace VeskStudio {

/// Conducts the studio's logo: starts its second part half-way through the slide, and reports the end.
class LogoHandler final : public Component, public ILogoAnimationEvents {
public:
    Signal<> onIntroFinish;
    /// The animator of the second part.
    Ref<Animator> logoAnimator;

    void AnimationEventsLogoFinished(const AnimationEvent& event) override;
    void AnimationEventsTongueFinished(const AnimationEvent& event) override {}
    void AnimationEventsLipsFinished(const AnimationEvent& event) override {}
    void AnimationEventsSlideHalfWay(const AnimationEvent& event) override { logoAnimator->SetEnabled(true); }

    /// The event's object parameter; empty when that is no animator.
    static Ref<Animator> TryParseAnimationEvent(const AnimationEvent& event) {
        return event.objectParameter.As<Animator>();
    }

private:
    void OnStart() override;
};

} // namespace VeskStudio

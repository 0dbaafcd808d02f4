#pragma once

#include "engine/animation/animator.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// Hears the logo's clips. Each event's object parameter is the animator that fired it.
class ILogoAnimationEvents {
public:
    virtual ~ILogoAnimationEvents() = default;

    virtual void AnimationEventsLogoFinished(const AnimationEvent& event) = 0;
    virtual void AnimationEventsTongueFinished(const AnimationEvent& event) = 0;
    virtual void AnimationEventsLipsFinished(const AnimationEvent& event) = 0;
    virtual void AnimationEventsSlideHalfWay(const AnimationEvent& event) = 0;
};

/// Sits beside each animator of the logo and passes the events of its clips on to the app's one listener.
class LogoAnimationEvents final : public Component {
public:
    /// The listener; empty until one has put itself here.
    static Ref<ILogoAnimationEvents>& Events();

    void OnLogoFinished(const AnimationEvent& event);
    void OnTongueFinished(const AnimationEvent& event);
    void OnLipsFinished(const AnimationEvent& event);
    void OnSlideHalfWay(const AnimationEvent& event);

    static void Describe(auto& type) {
        type.Method("OnLogoFinished", &LogoAnimationEvents::OnLogoFinished);
        type.Method("OnTongueFinished", &LogoAnimationEvents::OnTongueFinished);
        type.Method("OnLipsFinished", &LogoAnimationEvents::OnLipsFinished);
        type.Method("OnSlideHalfWay", &LogoAnimationEvents::OnSlideHalfWay);
    }

private:
    void Relay(AnimationEvent event, void (ILogoAnimationEvents::*operation)(const AnimationEvent&)) const;
};

} // namespace VeskStudio

/*
 * Passes the animation events of the logo's clips to one listener. Each handler names the listener
 * method to call, and `Relay` looks the listener up anew for each event, so a replacement hears
 * the very next one.
 */
#include "framework/intro/logo_animation_events.h"

namespace VeskStudio {

Ref<ILogoAnimationEvents>& LogoAnimationEvents::Events() {
    // Local to the function, so no other code can name the type and `Events` is the way to the
    // listener.
    struct Registration {
        Ref<ILogoAnimationEvents> listener;
    };
    return App::Current().Get<Registration>().listener;
}

void LogoAnimationEvents::OnLogoFinished(const AnimationEvent& event) {
    Relay(event, &ILogoAnimationEvents::AnimationEventsLogoFinished);
}

void LogoAnimationEvents::OnTongueFinished(const AnimationEvent& event) {
    Relay(event, &ILogoAnimationEvents::AnimationEventsTongueFinished);
}

void LogoAnimationEvents::OnLipsFinished(const AnimationEvent& event) {
    Relay(event, &ILogoAnimationEvents::AnimationEventsLipsFinished);
}

void LogoAnimationEvents::OnSlideHalfWay(const AnimationEvent& event) {
    Relay(event, &ILogoAnimationEvents::AnimationEventsSlideHalfWay);
}

void LogoAnimationEvents::Relay(AnimationEvent event,
                                void (ILogoAnimationEvents::*operation)(const AnimationEvent&)) const {
    // `event` is a copy, so the sender's own event keeps its object parameter. Without a listener
    // the event is dropped.
    event.objectParameter = GetComponent<Animator>();
    if (ILogoAnimationEvents* listener = Events().Get()) {
        (listener->*operation)(event);
    }
}

} // namespace VeskStudio

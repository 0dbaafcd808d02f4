/*
 * Takes the listener's place at the start and keeps the second animator off until the slide is
 * half-way.
 */
#include "framework/intro/logo_handler.h"

namespace VeskStudio {

void LogoHandler::OnStart() {
    LogoAnimationEvents::Events() = this;
    logoAnimator->SetEnabled(false);
}

void LogoHandler::AnimationEventsLogoFinished(const AnimationEvent& event) {
    if (const auto animator = TryParseAnimationEvent(event)) {
        animator->SetEnabled(false);
    }
    // Raised whether or not the event carried an animator.
    onIntroFinish.Raise();
}

} // namespace VeskStudio

#pragma once

#include "arcade_idle/onboarding/onboarding_items.h"
#include "arcade_idle/onboarding/onboarding_subscription.h"
#include "framework/events/base_event.h"
#include "framework/singleton/singleton.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The tutorial of a level. It switches itself off in a level without `LevelReferences`.
class Onboarding final : public Singleton<Onboarding> {
public:
    using Callback = OnboardingCamController::Callback;

    /// After the buildings that it watches and puts up for sale.
    static constexpr int kExecutionOrder = 10;

    Onboarding() { dontDestroy = false; }

    /// Leaves out the steps, and keeps the cameras and arrows for others to use.
    bool subscriptionDisabled = false;
    Ref<OnboardingItems> items;
    OnboardingSubscription sub;
    /// Both are raised once for a player. The channel is optional.
    Signal<> onboardingFinished;
    Ref<VoidEvent> onboardingFinishedVoid;

    void Init();
    void FinishMainOnboarding();
    /// For debugging: skips whatever is left.
    void FinishMainOnboardingEditor();

    /// Plays the step's tour, and points or hides the arrows.
    void StartIdleOnboarding(const IdleShowGroup& group) const;
    /// A tour of one target or of several, with arrows.
    void StartIdleOnboarding(Ref<Transform> target, float duration, bool usePlayerArrow, bool useShowArrow,
                             float showArrowDistanceY, bool disableJoystick, Callback onStepShowed = {},
                             Callback onShowComplete = {}) const;
    void StartIdleOnboarding(const std::vector<Ref<Transform>>& targets, float duration, Ref<Transform> arrowTarget,
                             bool usePlayerArrow, bool useShowArrow, float showArrowDistanceY, bool disableJoystick,
                             const std::vector<Callback>& onStepShowed = {}, Callback onShowComplete = {}) const;
    /// An arrow that is not asked for stays as it is.
    void SetArrows(Ref<Transform> target, bool usePlayerArrow, bool useShowArrow, float showArrowDistanceY = 1) const;

    void OnCreate() override;
    void OnStart() override;

private:
    bool _wasDoneAtLoad = false;
};

} // namespace VeskStudio::ArcadeIdleSystem

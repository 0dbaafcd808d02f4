/*
 * Sets up the tutorial's cameras, arrows and hints, hands the steps to the subscription, and
 * passes tours and arrow targets on to those items. OnCreate prepares everything and may already
 * start a step; OnStart only catches up on buildings left over from an earlier run.
 * FinishMainOnboarding is the one place here that saves the tutorial as done and tells the
 * listeners.
 */
#include "arcade_idle/onboarding/onboarding.h"

#include "framework/managers/persist_manager.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

/// The height of the floating arrow over the target of a step.
constexpr float kArrowHeight = 1;

// The player arrow ignores the height, as its StartOnboarding is the base one, which takes a
// duration and does not use it.
void PointOrHide(OnboardingArrow& arrow, Ref<Transform> target) {
    if (target) {
        arrow.StartOnboarding(target, kArrowHeight);
    } else {
        arrow.SetActivity(false);
    }
}

} // namespace

void Onboarding::OnCreate() {
    Singleton::OnCreate();
    // One that was made because somebody asked for the instance has nothing to show things with.
    if (items && !GetObject().IsDoomed()) {
        Init();
    }
}

void Onboarding::Init() {
    const auto levelReferences = FindComponent<Game::LevelReferences>();
    if (!levelReferences) {
        GetObject().SetActive(false);
        return;
    }
    // The items come before sub.Init, which can start a step at once: initialising them later
    // would hide arrows that the step had just shown.
    for (const auto& item :
         std::initializer_list<Ref<OnboardingItem>>{items->camController, items->playerArrow, items->showArrow,
                                                    items->description, items->areaController, items->hand}) {
        if (item) {
            item->Init(*levelReferences);
        }
    }
    // Read before sub.Init, which can skip through met steps and finish the tutorial in this very
    // call. OnStart would then put all the buildings up for sale ahead of the closing tour that
    // shows them.
    _wasDoneAtLoad = PersistManager::Instance()->IsOnboardingDone();
    sub.Init(this);
}

void Onboarding::OnStart() {
    // The last run may have ended during the closing tour, before it had put every building up for sale.
    if (_wasDoneAtLoad && !subscriptionDisabled) {
        sub.CustomFinish();
    }
}

void Onboarding::FinishMainOnboarding() {
    const auto player = PersistManager::Instance();
    if (player->IsOnboardingDone()) {
        return;
    }
    // Saved before the signals, so that a listener that asks sees the tutorial as done and a
    // nested call returns above.
    player->SetOnboardingDone(true);
    onboardingFinished.Raise();
    if (onboardingFinishedVoid) {
        onboardingFinishedVoid->Raise();
    }
}

void Onboarding::FinishMainOnboardingEditor() {
    FinishMainOnboarding();
    // The finished signal does this too, but not when the steps are disabled or the tutorial was
    // done before.
    sub.SetOnboardingCompleteObjects(false);
    sub.FinishOnboardingEditor();
}

void Onboarding::StartIdleOnboarding(const IdleShowGroup& group) const {
    items->camController->StartIdleOnboarding(group);
    PointOrHide(*items->playerArrow, group.playerArrow);
    PointOrHide(*items->showArrow, group.showArrow);
}

void Onboarding::StartIdleOnboarding(Ref<Transform> target, float duration, bool usePlayerArrow, bool useShowArrow,
                                     float showArrowDistanceY, bool disableJoystick, Callback onStepShowed,
                                     Callback onShowComplete) const {
    StartIdleOnboarding(std::vector{target}, duration, target, usePlayerArrow, useShowArrow, showArrowDistanceY,
                        disableJoystick, std::vector{std::move(onStepShowed)}, std::move(onShowComplete));
}

void Onboarding::StartIdleOnboarding(const std::vector<Ref<Transform>>& targets, float duration,
                                     Ref<Transform> arrowTarget, bool usePlayerArrow, bool useShowArrow,
                                     float showArrowDistanceY, bool disableJoystick,
                                     const std::vector<Callback>& onStepShowed, Callback onShowComplete) const {
    items->camController->StartOnboarding(targets, duration, onStepShowed, std::move(onShowComplete), disableJoystick,
                                          OnboardingCamController::kCustomId);
    SetArrows(arrowTarget, usePlayerArrow, useShowArrow, showArrowDistanceY);
}

void Onboarding::SetArrows(Ref<Transform> target, bool usePlayerArrow, bool useShowArrow,
                           float showArrowDistanceY) const {
    if (usePlayerArrow) {
        items->playerArrow->StartOnboarding(target, 0);
    }
    if (useShowArrow) {
        items->showArrow->StartOnboarding(target, showArrowDistanceY);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

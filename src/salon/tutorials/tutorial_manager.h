#pragma once

#include <vector>

#include "engine/state_machine/state_machine.h"
#include "framework/events/base_event.h"
#include "salon/tutorials/tutorial_state.h"
#include "salon/tutorials/tutorial_step.h"

namespace Game::Orchidia {

class CareMachine;

/// Leads a new player from the starting money to the first star, and puts the first areas up for sale on the way.
class TutorialManager final : public Component {
public:
    /// It resumes last, in a salon in which everything else has started.
    static constexpr int kExecutionOrder = 100;
    static constexpr const char* TutorialIndexKey = "tutorial_index_version_1.0";
    static constexpr const char* TutorialCompletedKey = "tutorial_completed_version_1.0";

    /// In the order of `TutorialState`.
    std::vector<TutorialStep> tutorialSteps;
    Ref<CareMachine> firstCareMachine;
    /// Goes on sale at the end.
    Ref<CareMachine> secondaryCareMachine;
    /// Raised with `true`.
    Ref<ObjectEvent> onTutorialCompleted;

    /// True from the moment the last step is entered.
    bool TutorialCompleted() const { return _tutorialCompleted; }
    TutorialState CurrentState() const { return _currentTutorialState; }
    Ref<TutorialItem> GetTutorialItemAt(TutorialState state) const;
    /// False the first time it is ever asked, and true from then on.
    bool ReceptionWorkZoneActivated() const;

    /// Saves the current step; in the last one, completes the tutorial.
    void TutorialStepUp();
    void ActivateSecondaryCareMachine() const;
    /// A hook for tracing the steps.
    void StateStringInfo(TutorialState state) const {}

    /// What entering each step does to the salon.
    void TakeMonetStateEnter() { _currentTutorialState = TutorialState::TakeMoney; }
    void ActivateReceptionEnter();
    void ActivateHairCutEnter();
    void RegisterCustomerEnter() { StepTo(TutorialState::RegisterCustomer); }
    void CustomerFollowEnter() { StepTo(TutorialState::CustomerFollow); }
    void CareCustomerEnter() { StepTo(TutorialState::CareCustomer); }
    void TakeStarEnter() { StepTo(TutorialState::TakeStar); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { _workerFsm.OnLogic(); }

    /// Makes good what the steps so far should have left behind, and a kill or a damaged save has lost.
    void CatchUp() const;
    template <class Step, class... More>
    void AddState(TutorialState state, void (TutorialManager::*enter)(), More&... more);
    void AddStates();
    void AddTransitions();
    void StepTo(TutorialState state);

    StateMachine<TutorialState> _workerFsm;
    TutorialState _currentTutorialState = TutorialState::TakeMoney;
    bool _tutorialCompleted = false;
};

} // namespace Game::Orchidia

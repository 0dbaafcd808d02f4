#pragma once

#include <vector>

#include "engine/state_machine/state_machine.h"
#include "salon/tutorials/tutorial_state.h"
#include "salon/tutorials/tutorial_step.h"

namespace Game::Orchidia {

/// Once the truck's area is bought, shows the way of the oil: from the truck to the solarium.
class SolariumTutorialControl final : public Component {
public:
    static constexpr int kExecutionOrder = 100;
    static constexpr const char* TutorialIndexKey = "solarium_tutorial_index_version_1.0";
    static constexpr const char* TutorialCompletedKey = "solarium_tutorial_completed_version_1.0";

    /// In the order of `SolariumTutorialState`. The first needs no item.
    std::vector<TutorialStep> tutorialSteps;

    /// True from the moment the last step is entered.
    bool TutorialCompleted() const { return _tutorialCompleted; }
    SolariumTutorialState CurrentState() const { return _currentTutorialState; }
    Ref<TutorialItem> GetTutorialItemAt(SolariumTutorialState state) const;

    /// Saves the current step; in the last one, completes the tutorial.
    void TutorialStepUp();
    /// A hook for tracing the steps.
    void StateStringInfo(SolariumTutorialState state) const {}

    void TakeOilStateEnter() { _currentTutorialState = SolariumTutorialState::TakeOil; }
    void ReleaseOilEnter();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { _solariumFsm.OnLogic(); }

    StateMachine<SolariumTutorialState> _solariumFsm;
    SolariumTutorialState _currentTutorialState = SolariumTutorialState::None;
    bool _tutorialCompleted = false;
};

} // namespace Game::Orchidia

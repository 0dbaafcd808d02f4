/*
 * Runs a small state machine that waits for the truck's area, then points to the oil, then to
 * where it goes. The saved progress is read in `OnCreate`, because `OnStart` needs it to choose
 * the start state. Entering the last step is what completes the tutorial and saves that.
 */
#include "salon/tutorials/solarium_tutorial_control.h"

#include "engine/storage/save_store.h"
#include "salon/characters/player.h"
#include "salon/core/map_management.h"
#include "salon/economy/saved_values.h"
#include "salon/supplies/truck.h"
#include "salon/supplies/truck_area.h"
#include "salon/tutorials/tutorial_states.h"

namespace Game::Orchidia {

using enum SolariumTutorialState;

void SolariumTutorialControl::OnCreate() {
    _tutorialCompleted = LoadSaved(TutorialCompletedKey, false);
    _currentTutorialState = _tutorialCompleted
                                ? ReleaseOil
                                : static_cast<SolariumTutorialState>(LoadResumeIndex(TutorialIndexKey, tutorialSteps));
    SetEnabled(!_tutorialCompleted);
}

void SolariumTutorialControl::OnStart() {
    _solariumFsm.AddState<SolariumIdleState>(None);
    _solariumFsm.AddState<TakeOilState>(TakeOil, TakeOil, GetTutorialItemAt(TakeOil),
                                        OnEntering(this, &SolariumTutorialControl::TakeOilStateEnter));
    _solariumFsm.AddState<ReleaseOilState>(ReleaseOil, ReleaseOil, GetTutorialItemAt(ReleaseOil),
                                           OnEntering(this, &SolariumTutorialControl::ReleaseOilEnter));

    const auto map = MapManagement::Instance();
    // The condition is a state and not an event, so an area bought before this session also moves
    // the tutorial on.
    _solariumFsm.AddTransition(None, TakeOil, [map] { return map->truck->truckArea->IsUnlocked(); });
    _solariumFsm.AddTransition(TakeOil, ReleaseOil, [map] { return map->player->HandsFull(); });
    _solariumFsm.SetStartState(_currentTutorialState);
    _solariumFsm.Init();
}

Ref<TutorialItem> SolariumTutorialControl::GetTutorialItemAt(SolariumTutorialState state) const {
    // The step's value is the index, so `TakeOil` reads entry 1. `at` throws if the list is too
    // short.
    return tutorialSteps.at(static_cast<std::size_t>(state)).tutorialItem;
}

void SolariumTutorialControl::TutorialStepUp() {
    if (_tutorialCompleted) {
        return;
    }
    // The values follow the order of the steps, so only `ReleaseOil` passes this test.
    if (_currentTutorialState > TakeOil) {
        _tutorialCompleted = true;
        SaveStore::Current().Save(TutorialCompletedKey, true);
        SetEnabled(false);
    }
    SaveStore::Current().Save(TutorialIndexKey, static_cast<int>(_currentTutorialState));
}

void SolariumTutorialControl::ReleaseOilEnter() {
    // Must come before `TutorialStepUp`, which decides by this field and saves it.
    _currentTutorialState = ReleaseOil;
    TutorialStepUp();
}

} // namespace Game::Orchidia

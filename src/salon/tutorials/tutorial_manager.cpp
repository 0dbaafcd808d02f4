#include "salon/tutorials/tutorial_manager.h"

#include "engine/storage/save_store.h"
#include "framework/managers/analytics_manager.h"
#include "salon/care/care_machine.h"
#include "salon/core/map_management.h"
#include "salon/customers/customer_manager.h"
#include "salon/earnings/star_desk.h"
#include "salon/economy/currency_manager.h"
#include "salon/reception/reception.h"
#include "salon/tutorials/tutorial_states.h"

namespace Game::Orchidia {
namespace {

using enum TutorialState;

constexpr const char* kFirstImpressionKey = "first_impression_tutorial";
constexpr int kDollarsToExceed = 35;

void PutOnSale(ImprovableArea& area) {
    area.OnAreaStateUpdate(ImprovableAreaState::Disable, ImprovableAreaState::Locked);
}

} // namespace

void TutorialManager::OnCreate() {
    _tutorialCompleted = SaveStore::Current().Load(kTutorialCompletedKey, false);
    _currentTutorialState =
        _tutorialCompleted ? TakeStar : static_cast<TutorialState>(LoadResumeIndex(kTutorialIndexKey, tutorialSteps));
}

void TutorialManager::OnStart() {
    if (_tutorialCompleted) {
        ActivateSecondaryCareMachine(); // The game may have ended just before that was saved.
        SetEnabled(false);
        return;
    }
    AddStates();
    AddTransitions();
    _workerFsm.SetStartState(_currentTutorialState);
    _workerFsm.Init();
}

template <class Step, class... More>
void TutorialManager::AddState(TutorialState state, void (TutorialManager::*enter)(), More&... more) {
    _workerFsm.AddState<Step>(state, state, GetTutorialItemAt(state), OnEntering(this, enter), more...);
}

void TutorialManager::AddStates() {
    AddState<TakeMoneyState>(TakeMoney, &TutorialManager::TakeMonetStateEnter);
    AddState<ActivateReceptionState>(ActivateReception, &TutorialManager::ActivateReceptionEnter);
    AddState<ActivateHairCutState>(ActivateHairCut, &TutorialManager::ActivateHairCutEnter);
    AddState<RegisterCustomerState>(RegisterCustomer, &TutorialManager::RegisterCustomerEnter);
    AddState<CustomerFollowState>(CustomerFollow, &TutorialManager::CustomerFollowEnter);
    AddState<CareCustomerState>(CareCustomer, &TutorialManager::CareCustomerEnter, *this);
    AddState<TakeStarState>(TakeStar, &TutorialManager::TakeStarEnter, *this);
}

void TutorialManager::AddTransitions() {
    const auto map = MapManagement::Instance();
    _workerFsm.AddTransition(TakeMoney, ActivateReception, [] {
        return CurrencyManager::Instance()->GetAmount(CurrencyType::Dollar) > kDollarsToExceed;
    });
    _workerFsm.AddTransition(ActivateReception, ActivateHairCut, [map] { return map->reception->IsUnlocked(); });
    _workerFsm.AddTransition(ActivateHairCut, RegisterCustomer, [this] { return firstCareMachine->IsUnlocked(); });
    _workerFsm.AddTransition(RegisterCustomer, CustomerFollow, [map] { return map->reception->RoutedCustomer(); });
    _workerFsm.AddTransition(CustomerFollow, CareCustomer, [this] { return firstCareMachine->HasACustomer(); });
    _workerFsm.AddTransition(CareCustomer, TakeStar, [map] { return map->starDesk->GetStarAmount() == 1; });
}

Ref<TutorialItem> TutorialManager::GetTutorialItemAt(TutorialState state) const {
    return tutorialSteps.at(static_cast<std::size_t>(state)).tutorialItem;
}

bool TutorialManager::ReceptionWorkZoneActivated() const {
    const bool wasAskedBefore = SaveStore::Current().Load(kFirstImpressionKey, false);
    SaveStore::Current().Save(kFirstImpressionKey, true);
    return wasAskedBefore;
}

void TutorialManager::TutorialStepUp() {
    if (_tutorialCompleted) {
        return;
    }
    if (_currentTutorialState == TakeStar) {
        _tutorialCompleted = true;
        SaveStore::Current().Save(kTutorialCompletedKey, true);
        onTutorialCompleted->Raise(true);
        ActivateSecondaryCareMachine();
        AnalyticsManager::Instance()->SendEvent({"stage_1", "tutorial", "tutorial", "other", "complete"});
    }
    SaveStore::Current().Save(kTutorialIndexKey, static_cast<int>(_currentTutorialState));
}

void TutorialManager::ActivateSecondaryCareMachine() const {
    if (secondaryCareMachine) {
        PutOnSale(*secondaryCareMachine);
    }
}

void TutorialManager::ActivateReceptionEnter() {
    StepTo(ActivateReception);
    PutOnSale(*MapManagement::Instance()->reception);
}

void TutorialManager::ActivateHairCutEnter() {
    StepTo(ActivateHairCut);
    CustomerManager::Instance()->MustSpawn();
    PutOnSale(*firstCareMachine);
}

void TutorialManager::StepTo(TutorialState state) {
    _currentTutorialState = state;
    TutorialStepUp();
}

} // namespace Game::Orchidia

/*
 * Leads through the main tutorial with a state machine whose steps change the salon as they are
 * entered. `OnCreate` loads the progress; `OnStart` first brings the salon in line with it, then
 * builds the states and transitions and starts at the loaded step. From the second step on, enter
 * handlers go through `StepTo`, which records the step and saves it. The last step completes the
 * tutorial on entry, but its state goes on running until it disables this component.
 */
#include "salon/tutorials/tutorial_manager.h"

#include "engine/storage/save_store.h"
#include "framework/managers/analytics_manager.h"
#include "salon/care/care_machine.h"
#include "salon/core/map_management.h"
#include "salon/customers/customer.h"
#include "salon/customers/customer_manager.h"
#include "salon/earnings/star_desk.h"
#include "salon/economy/currency_manager.h"
#include "salon/economy/saved_values.h"
#include "salon/reception/reception.h"
#include "salon/tutorials/tutorial_states.h"

namespace Game::Orchidia {
namespace {

using enum TutorialState;

constexpr const char* kFirstImpressionKey = "first_impression_tutorial";
// Exclusive: 35 dollars keep the first step open, 36 end it.
constexpr int kDollarsToExceed = 35;

// What the player still owes for an area, never below zero. A price of 50 with 20 paid leaves 30;
// an unlocked area owes nothing.
int LeftToPay(const ImprovableArea& area) {
    using enum ImprovableAreaState;
    return area.IsUnlocked() ? 0 : std::max(area.GetAreaProcessCost(Unlocked) - area.GetPaidAmount(Unlocked), 0);
}

/// The player is held while the camera follows, so a seat at any machine must end that.
bool IsFirstCustomerSeated() {
    const Ref<Customer> customer = CustomerManager::Instance()->GetFirstCustomer();
    return customer && customer->GetState() == CustomerState::Care;
}

void PutOnSale(ImprovableArea& area) {
    area.OnAreaStateUpdate(ImprovableAreaState::Disable, ImprovableAreaState::Locked);
}

} // namespace

void TutorialManager::OnCreate() {
    _tutorialCompleted = LoadSaved(TutorialCompletedKey, false);
    // A completed tutorial counts as its last step, so the comparisons in `CatchUp` hold whatever
    // index was saved.
    _currentTutorialState =
        _tutorialCompleted ? TakeStar : static_cast<TutorialState>(LoadResumeIndex(TutorialIndexKey, tutorialSteps));
}

void TutorialManager::OnStart() {
    // Comes before the early return because a completed tutorial needs its areas put on sale too.
    CatchUp();
    if (_tutorialCompleted) {
        SetEnabled(false);
        return;
    }
    AddStates();
    AddTransitions();
    _workerFsm.SetStartState(_currentTutorialState);
    _workerFsm.Init();
}

void TutorialManager::CatchUp() const {
    const Ref<Reception> reception = MapManagement::Instance()->reception;
    // Only for later steps: when this step itself is entered, its handler puts the reception on
    // sale. The same holds for the care machine below.
    if (_currentTutorialState > ActivateReception) {
        PutOnSale(*reception);
    }
    if (_currentTutorialState > ActivateHairCut && firstCareMachine) {
        PutOnSale(*firstCareMachine);
    }
    if (_tutorialCompleted) {
        ActivateSecondaryCareMachine();
        return;
    }

    // The pile is credited bill by bill, and nothing else pays before these two are bought.
    CurrencyManager& wallet = *CurrencyManager::Instance();
    const int dollars = wallet.GetAmount(CurrencyType::Dollar);
    // In `TakeMoney` with 35 dollars or fewer, the pile may still have money to give, so nothing
    // is added.
    const bool pileIsGone = _currentTutorialState > TakeMoney || dollars > kDollarsToExceed;
    // Tops the wallet up to what both areas still cost. With 50 and 100 owed and 120 in hand, 30
    // are added; with 150 or more, none. Once both are unlocked nothing is owed, so later steps
    // add nothing.
    if (const int lacking = LeftToPay(*reception) + LeftToPay(*firstCareMachine) - dollars; pileIsGone && lacking > 0) {
        wallet.AddAmount(CurrencyType::Dollar, lacking);
    }
}

// The state is passed on twice: as the key in the machine, and as the step that the item checks.
// `more` goes to the end of the step's constructor, as the manager does for the last two states.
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
    // Captures `this` without owning it. The machine that takes the condition is a member, so it
    // goes when the manager does.
    _workerFsm.AddTransition(ActivateHairCut, RegisterCustomer, [this] { return firstCareMachine->IsUnlocked(); });
    _workerFsm.AddTransition(RegisterCustomer, CustomerFollow, [map] { return map->reception->RoutedCustomer(); });
    _workerFsm.AddTransition(CustomerFollow, CareCustomer,
                             [this] { return firstCareMachine->HasACustomer() || IsFirstCustomerSeated(); });
    _workerFsm.AddTransition(CareCustomer, TakeStar, [map] { return map->starDesk->GetStarAmount() == 1; });
}

Ref<TutorialItem> TutorialManager::GetTutorialItemAt(TutorialState state) const {
    return tutorialSteps.at(static_cast<std::size_t>(state)).tutorialItem;
}

bool TutorialManager::ReceptionWorkZoneActivated() const {
    // Must be read before the save below, or even the first call would return true. Asking uses up
    // the first answer, so call this only where the answer is acted on.
    const bool wasAskedBefore = LoadSaved(kFirstImpressionKey, false);
    SaveStore::Current().Save(kFirstImpressionKey, true);
    return wasAskedBefore;
}

void TutorialManager::TutorialStepUp() {
    if (_tutorialCompleted) {
        return;
    }
    if (_currentTutorialState == TakeStar) {
        // Set before the event is raised: a listener that asks finds the tutorial completed, and
        // one that calls this method again returns at once instead of completing it twice.
        _tutorialCompleted = true;
        SaveStore::Current().Save(TutorialCompletedKey, true);
        onTutorialCompleted->Raise(true);
        ActivateSecondaryCareMachine();
        AnalyticsManager::Instance()->SendEvent({"stage_1", "tutorial", "tutorial", "other", "complete"});
    }
    SaveStore::Current().Save(TutorialIndexKey, static_cast<int>(_currentTutorialState));
}

void TutorialManager::ActivateSecondaryCareMachine() const {
    if (secondaryCareMachine) {
        PutOnSale(*secondaryCareMachine);
    }
}

void TutorialManager::ActivateReceptionEnter() {
    // The step is saved before the sale. If the game ends in between, resuming enters this step
    // again and repeats the sale.
    StepTo(ActivateReception);
    PutOnSale(*MapManagement::Instance()->reception);
}

void TutorialManager::ActivateHairCutEnter() {
    StepTo(ActivateHairCut);
    CustomerManager::Instance()->MustSpawn();
    PutOnSale(*firstCareMachine);
}

void TutorialManager::StepTo(TutorialState state) {
    // Must be set first, as `TutorialStepUp` tests and saves this field; the other way round, the
    // previous step would be saved.
    _currentTutorialState = state;
    TutorialStepUp();
}

} // namespace Game::Orchidia

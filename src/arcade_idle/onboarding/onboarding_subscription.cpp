/*
 * Walks the player through the main steps, with the saved index naming the current one.
 * CheckOnboardingSubscription skips a step already met, or else connects to the event that ends it
 * and starts its tour; that event leads to NextOnboarding, which raises the index and checks
 * again. The waits of a step hang on _listener, so replacing or resetting it ends the previous
 * ones. The last step finishes the tutorial as soon as it is reached, and its tour then shows the
 * buildings that go up for sale.
 */
#include "arcade_idle/onboarding/onboarding_subscription.h"

#include <algorithm>

#include "arcade_idle/buildings/producer.h"
#include "arcade_idle/buildings/tile_machine.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/onboarding/onboarding.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"
#include "framework/managers/persist_manager.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

using namespace OnboardingSteps;

constexpr int kItemsToCollect = 2;
/// The stay on each of the buildings that the last step puts up for sale.
constexpr float kBuildingShowSeconds = 1;

// These two ask the inventory, because a building has no record of its own before its start.
bool IsBought(const Building& building) {
    const auto record = IdleInventory::GetBuildingData(building.buildingItem);
    return record ? record->unlocked : building.isUnlocked;
}

// A bought building counts as affordable however little money is left.
bool IsAffordable(const Building& building) {
    const auto record = IdleInventory::GetBuildingData(building.buildingItem);
    return IsBought(building) ||
           IdleInventory::CanBuy((record ? record->cost : building.buildingItem->cost).RemainingAmount());
}

} // namespace

void OnboardingSubscription::Init(Ref<Onboarding> onboarding) {
    _onboarding = onboarding;
    if (onboarding->subscriptionDisabled) {
        return;
    }
    // Connected before the check below, which can run through to the last step and raise this
    // signal at once.
    onboarding->onboardingFinished.Connect(onboarding, [this] {
        _listener.reset();
        SetOnboardingCompleteObjects(false);
    });
    // The stops must be added before a step starts, because its tour plays from a copy of the
    // list.
    PrepareCustomData();
    CheckOnboardingSubscription();
}

void OnboardingSubscription::PrepareCustomData() {
    const auto last = std::ranges::find(mainOnboardings, kTakeItemFromTileOutput, &IdleShowGroup::id);
    if (last == mainOnboardings.end()) {
        return;
    }
    for (const Ref<Building>& building : availableBuildings) {
        last->showData.push_back({.target = building->GetTransform(), .duration = kBuildingShowSeconds});
        last->showData.back().onTargetShowed->Connect(building, &Building::MakeAvailable);
    }
}

void OnboardingSubscription::CheckOnboardingSubscription() {
    _listener.reset();
    const auto player = PersistManager::Instance();
    if (player->IsOnboardingDone()) {
        SetOnboardingCompleteObjects(false);
        return;
    }
    const int index = std::max(player->OnboardingIndex(), 0);
    if (index >= std::ssize(mainOnboardings)) {
        return;
    }
    const IdleShowGroup& step = mainOnboardings[index];
    // NextOnboarding comes back here with the index one higher, so several met steps are passed in
    // one call, until one is open or the list ends.
    if (IsAlreadyMet(step.id)) {
        NextOnboarding();
        return;
    }
    // Must come before Subscribe: the last step finishes the tutorial in there, which switches
    // these objects to their finished state, and a later call would undo that.
    SetOnboardingCompleteObjects(true);
    Subscribe(step.id);
    _onboarding->StartIdleOnboarding(step);
}

bool OnboardingSubscription::IsAlreadyMet(const std::string& stepId) const {
    return (stepId == kMoneyShowAndProducer1 && IsAffordable(*producer)) ||
           (stepId == kProducer1 && IsBought(*producer)) || (stepId == kProducerItemTake && IsBought(*tileMachine));
}

void OnboardingSubscription::NextOnboarding() {
    IncreaseIndex();
    CheckOnboardingSubscription();
}

void OnboardingSubscription::IncreaseIndex() const {
    const auto player = PersistManager::Instance();
    // Clamped like the index in the check: a saved -1 counts as step 0, so the next is 1.
    player->SetOnboardingIndex(std::max(player->OnboardingIndex(), 0) + 1);
}

template <class Event, class Handler>
void OnboardingSubscription::Await(Event& event, Handler handler) {
    // The old entity goes and its connections with it, so a second event of one step has to be
    // connected after this, as the money step does.
    _listener = std::make_unique<Entity>();
    event.Connect(*_listener, std::move(handler));
}

void OnboardingSubscription::Subscribe(const std::string& stepId) {
    const auto advance = [this] { NextOnboarding(); };
    if (stepId == kMoneyShowAndProducer1) {
        Await(IdleInventory::Events()->onCurrencyChanged, [this] {
            if (IsAffordable(*producer)) {
                NextOnboarding();
            }
        });
        // A payment that takes the last money leaves none for the change to see.
        producer->onUnlocked.Connect(*_listener, advance);
    } else if (stepId == kProducer1) {
        Await(producer->onUnlocked, advance);
    } else if (stepId == kProducerShow) {
        _itemCount = kItemsToCollect;
        AwaitStackedItems();
    } else if (stepId == kProducerItemTake) {
        Await(tileMachine->onUnlocked, advance);
    } else if (stepId == kTileMachineUnlocked) {
        Await(tileMachine->inputStorage->onAddItem, advance);
        follower->SetTarget(tileMachine->inputStorage->GetTransform());
    } else if (stepId == kTileMachineItemTake) {
        // This step is a chain: item taken in, item crafted, item stored, item stacked. The index
        // only goes up at its end, so a reload in between begins the step again.
        Await(tileMachine->inputStorage->onTakeItem, [this](Ref<ResourceItem> item) { OnItemEntersMachine(item); });
    } else if (stepId == kTakeItemFromTileOutput) {
        _onboarding->FinishMainOnboarding();
    }
}

void OnboardingSubscription::AwaitStackedItems() {
    Await(playerStacker->onItemAdd, [this] {
        if (!ItemCountNotMatched()) {
            NextOnboarding();
        }
    });
}

void OnboardingSubscription::OnItemEntersMachine(Ref<ResourceItem> item) {
    follower->SetTarget(item->GetTransform());
    // Replaces the wait for taken items, so only the first one is followed.
    Await(tileMachine->onItemCrafted, [this](Ref<ResourceItem> crafted) { OnItemCrafted(crafted); });
}

void OnboardingSubscription::OnItemCrafted(Ref<ResourceItem> item) {
    _onboarding->SetArrows(item->GetTransform(), true, true);
    // Moves the view without queueing a tour. ResumeOnBoardingShowing takes it back later, if no
    // tour is playing by then.
    _onboarding->items->camController->AssignTarget(item->GetTransform());
    follower->SetTarget(item->GetTransform());
    Await(tileMachine->outputStorage->onAddItem, [this](Ref<ResourceItem> stored) { OnItemLeavesMachine(stored); });
}

void OnboardingSubscription::OnItemLeavesMachine(Ref<ResourceItem> item) {
    AwaitStackedItems();
    _onboarding->SetArrows(item->GetTransform(), true, true);
    _onboarding->items->camController->ResumeOnBoardingShowing(kTileMachineItemTake);
}

void OnboardingSubscription::SetOnboardingCompleteObjects(bool isRunning) const {
    for (const Ref<Object>& object : onboardingCompletedObjects) {
        if (object) {
            object->SetActive(!isRunning);
        }
    }
    for (const Ref<Object>& object : onboardingNotCompletedObjects) {
        if (object) {
            object->SetActive(isRunning);
        }
    }
}

void OnboardingSubscription::CustomFinish() const {
    for (const Ref<Building>& building : availableBuildings) {
        // The closing tour may have reached some of them already.
        if (!building->isAvailable) {
            building->MakeAvailable();
        }
    }
}

void OnboardingSubscription::FinishOnboardingEditor() {
    // Finish drops the tours whose stops would have put the buildings up for sale, so that is done
    // here directly.
    CustomFinish();
    _onboarding->items->camController->Finish();
    _onboarding->items->playerArrow->Finish();
    _onboarding->items->showArrow->Finish();
}

} // namespace VeskStudio::ArcadeIdleSystem

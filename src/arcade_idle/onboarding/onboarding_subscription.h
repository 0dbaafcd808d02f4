#pragma once

#include <memory>
#include <vector>

#include "arcade_idle/onboarding/show_group.h"
#include "game_shell/components/transform_follower.h"

namespace VeskStudio::ArcadeIdleSystem {

class Building;
class IdleStack;
class Onboarding;
class Producer;
class ResourceItem;
class TileMachine;

/// The ids of the steps that end by themselves, and what each waits for.
namespace OnboardingSteps {

/// Money enough for the producer.
inline constexpr const char* kMoneyShowAndProducer1 = "MoneyShowAndProducer1";
/// The purchase of the producer.
inline constexpr const char* kProducer1 = "Producer1";
/// Two items on the player's stack.
inline constexpr const char* kProducerShow = "ProducerShow";
/// The purchase of the machine.
inline constexpr const char* kProducerItemTake = "ProducerItemTake";
/// An item in the machine's input storage.
inline constexpr const char* kTileMachineUnlocked = "TileMachineUnlocked";
/// An item's way through the machine, which resumes the step's tour, and then one more on the player's stack.
inline constexpr const char* kTileMachineItemTake = "TileMachineItemTake";
/// Nothing: it finishes the tutorial, and its tour puts the other buildings up for sale.
inline constexpr const char* kTakeItemFromTileOutput = "TakeItemFromTileOutput";

} // namespace OnboardingSteps

/// The steps of the tutorial, and the listening that leads from each to the next.
class OnboardingSubscription {
public:
    std::vector<IdleShowGroup> mainOnboardings;
    /// Shown only after the tutorial, and only during it.
    std::vector<Ref<Object>> onboardingCompletedObjects;
    std::vector<Ref<Object>> onboardingNotCompletedObjects;
    /// Put up for sale at the end.
    std::vector<Ref<Building>> availableBuildings;
    Ref<IdleStack> playerStacker;
    Ref<Producer> producer;
    Ref<TileMachine> tileMachine;
    /// Goes with the item through the machine, as a target for the camera.
    Ref<Game::TransformFollower> follower;

    void Init(Ref<Onboarding> onboarding);
    /// Starts the saved step. One whose money or building is already there is skipped.
    void CheckOnboardingSubscription();
    void NextOnboarding();
    void IncreaseIndex() const;
    void SetOnboardingCompleteObjects(bool isRunning) const;
    /// Puts all of `availableBuildings` up for sale.
    void CustomFinish() const;
    /// The same, and puts the cameras and arrows away.
    void FinishOnboardingEditor();
    /// Counts one item, and says whether more are wanted.
    bool ItemCountNotMatched() { return _itemCount-- >= 2; }

private:
    void PrepareCustomData();
    bool IsAlreadyMet(const std::string& stepId) const;
    void Subscribe(const std::string& stepId);
    /// Listens to this signal, and no longer to any other.
    template <class Event, class Handler>
    void Await(Event& event, Handler handler);
    void AwaitStackedItems();
    void OnItemEntersMachine(Ref<ResourceItem> item);
    void OnItemCrafted(Ref<ResourceItem> item);
    void OnItemLeavesMachine(Ref<ResourceItem> item);

    Ref<Onboarding> _onboarding;
    /// Owns the one listener, which ends with it.
    std::unique_ptr<Entity> _listener;
    int _itemCount = 0;
};

} // namespace VeskStudio::ArcadeIdleSystem

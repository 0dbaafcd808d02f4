#pragma once

#include <vector>

#include "arcade_idle/characters/character_brain_base.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"

namespace Engine {
class NavAgent;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

enum class AIStates { Sleeping, GoingToCollect, GoingToDrop };

/// A worker who walks from the fullest output storage to the emptiest input storage, and sleeps when there is nothing
/// to haul. It only chooses and walks: its stack does the collecting and dropping.
class WorkerAI final : public CharacterBrainBase {
public:
    using Outputs = std::vector<Ref<OutputStorage>>;
    using Inputs = std::vector<Ref<InputStorage>>;

    /// Shown while it sleeps. Optional.
    Ref<Object> sleepingParticle;
    Ref<IdleStack> idleStack;
    /// Keeps its own speed until the worker's has been upgraded.
    Ref<NavAgent> navMeshAgent;
    /// Whether it knows only `storages`. Otherwise it adds those that are shown when it is created.
    bool useCustomStorageList = false;
    std::vector<Ref<Storage>> storages;

    AIStates CurrentState() const { return _currentState; }
    void SetCurrentState(AIStates state);
    bool HasTask() const { return _hasTask; }
    void SetHasTask(bool hasTask);
    /// Where it is going; empty without a task.
    Ref<Storage> CurrentStorage() const { return _currentStorage; }

    /// Showing the particle also stops the worker.
    void SetSleepingParticle(bool state);
    /// Sets out for its target.
    void Move();

    /// For the inventory's channels.
    void OnCharacterLevelUpgrade(const std::any& obj) override;
    void OnBuildingUnlocked(const std::any& obj);

    void GetStorageLists();
    /// These pass over money piles, trash, and what it already knows.
    void TryAddOutputStorage(Ref<OutputStorage> storage);
    void TryAddInputStorage(Ref<InputStorage> storage);
    /// The shown storages that have something it can carry, or room for something it carries.
    Outputs GetAvailableOutputStorages() const;
    Inputs GetAvailableInputStorages() const;
    /// One of the fullest, or of the emptiest, at random; empty when there is none.
    Ref<OutputStorage> SelectOutPutStorage(Outputs candidates) const;
    Ref<InputStorage> SelectInputStorage(Inputs candidates) const;

    /// Goes to one of them to drop, or without any falls asleep.
    void TryGoToStorage(const Inputs& candidates);
    void SelectTarget();
    /// Gives up a task that no longer makes sense.
    void ControlStorage();
    void SetAnimationSpeed();

    void InitProperties() override;
    void OnCreate() override { GetStorageLists(); }
    void OnUpdate() override;

private:
    void GoTo(Ref<Storage> storage, AIStates errand);
    void FallAsleep();
    bool CanCollectFrom(Ref<Storage> storage) const;
    bool CanDropInto(Ref<Storage> storage) const;

    Ref<Transform> _currentTarget;
    Ref<Storage> _currentStorage;
    AIStates _currentState = AIStates::Sleeping;
    Outputs _outputStorages;
    Inputs _inputStorages;
    bool _hasTask = false;
};

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Sends a worker from storage to storage, one errand at a time. Each frame either selects a target
 * or checks the errand under way; a failed check clears the task, and the next frame selects anew.
 * Arrival is not tested: an errand ends when its storage or the stack no longer allows it. The
 * known storages are gathered at creation and grow as buildings are unlocked, and each selection
 * filters them by their present contents.
 */
#include "arcade_idle/characters/worker_ai.h"

#include <algorithm>

#include "arcade_idle/buildings/crafter.h"
#include "arcade_idle/buildings/tile_machine.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "arcade_idle/storages/currency_storage.h"
#include "arcade_idle/storages/trash_storage.h"
#include "arcade_idle/tags.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scenes.h"
#include "framework/extensions/list_extensions.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

/// One of those that no other comes `before` by its number of items.
template <class T, class Order>
Ref<T> PickFirstBy(std::vector<Ref<T>> storages, Order before) {
    // `std::ranges::min` must not be given an empty range.
    if (storages.empty()) {
        return {};
    }
    const auto count = [](const Ref<T>& storage) { return storage->itemCount; };
    // The order decides which end wins: of the counts 3, 7 and 7, `std::greater` finds 7 and
    // `std::less` finds 3. With 7, one of the two equals is then drawn at random.
    const int best = count(std::ranges::min(storages, before, count));
    std::erase_if(storages, [&](const Ref<T>& storage) { return count(storage) != best; });
    return ListExtensions::RandomElement(storages);
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> storage) {
    // Callers hand over the results of casts and lookups unchecked, so the empty ones are dropped
    // here.
    if (storage && std::ranges::find(list, storage) == list.end()) {
        list.push_back(storage);
    }
}

} // namespace

void WorkerAI::InitProperties() {
    CharacterBrainBase::InitProperties();
    const auto record = PersistData();
    const IdleLevelUpgrade* track = record ? record->GetUpgradeBy(CharacterUpgradeType::MovementSpeed) : nullptr;
    if (track && track->level > 0) {
        navMeshAgent->speed = record->movementSpeed;
    }
}

void WorkerAI::OnCharacterLevelUpgrade(const std::any& obj) {
    // This is false without a record, so the record read below is not null.
    if (IsAboutCharacter(obj, PersistData().get())) {
        navMeshAgent->speed = PersistData()->movementSpeed;
    }
}

void WorkerAI::OnBuildingUnlocked(const std::any& obj) {
    const auto* building = std::any_cast<Ref<Building>>(&obj);
    if (!building) {
        return;
    }
    // The kinds are not exclusive: a building that is both a `Producer` and a `Crafter` gives a
    // storage to each list.
    if (const auto producer = building->As<Producer>()) {
        TryAddOutputStorage(producer->outputStorage);
    }
    if (const auto crafter = building->As<Crafter>()) {
        TryAddInputStorage(crafter->inputStorage);
    }
    if (const auto machine = building->As<TileMachine>()) {
        TryAddInputStorage(machine->inputStorage);
        TryAddOutputStorage(machine->outputStorage);
    }
}

void WorkerAI::GetStorageLists() {
    if (!useCustomStorageList) {
        for (const Ref<Object>& zone : FindObjectsWithTag(Tags::kZone)) {
            // The zone may sit below its storage. Several zones of one storage add it only once.
            AddOnce(storages, zone->GetComponentInParent<Storage>());
        }
    }
    for (const Ref<Storage>& storage : storages) {
        // A storage that is not of the kind asked for gives an empty reference, which goes no
        // further than `AddOnce()`.
        TryAddOutputStorage(storage.As<OutputStorage>());
        TryAddInputStorage(storage.As<InputStorage>());
    }
}

void WorkerAI::TryAddOutputStorage(Ref<OutputStorage> storage) {
    if (!storage.As<CurrencyStorage>()) {
        AddOnce(_outputStorages, storage);
    }
}

void WorkerAI::TryAddInputStorage(Ref<InputStorage> storage) {
    if (!storage.As<TrashStorage>()) {
        AddOnce(_inputStorages, storage);
    }
}

bool WorkerAI::CanCollectFrom(Ref<Storage> storage) const {
    return storage && !storage->IsEmpty() && storage->GetObject().IsActive() &&
           storage->HasCurrency(idleStack->collectibleCurrencies);
}

bool WorkerAI::CanDropInto(Ref<Storage> storage) const {
    return storage && !storage->IsFull() && storage->GetObject().IsActive() &&
           storage->HasCurrency(idleStack->ownedCurrencies);
}

WorkerAI::Outputs WorkerAI::GetAvailableOutputStorages() const {
    Outputs available;
    std::ranges::copy_if(_outputStorages, std::back_inserter(available),
                         [this](const auto& storage) { return CanCollectFrom(storage); });
    return available;
}

WorkerAI::Inputs WorkerAI::GetAvailableInputStorages() const {
    Inputs available;
    std::ranges::copy_if(_inputStorages, std::back_inserter(available),
                         [this](const auto& storage) { return CanDropInto(storage); });
    return available;
}

Ref<OutputStorage> WorkerAI::SelectOutPutStorage(Outputs candidates) const {
    // `GetAvailableOutputStorages()` has already checked this, but a caller may pass candidates of
    // its own.
    std::erase_if(candidates,
                  [this](const auto& storage) { return !storage->HasCurrency(idleStack->collectibleCurrencies); });
    return PickFirstBy(std::move(candidates), std::greater());
}

Ref<InputStorage> WorkerAI::SelectInputStorage(Inputs candidates) const {
    return PickFirstBy(std::move(candidates), std::less());
}

void WorkerAI::OnUpdate() {
    if (_hasTask) {
        ControlStorage();
    } else {
        SelectTarget();
    }
    SetAnimationSpeed();
}

void WorkerAI::SelectTarget() {
    // Collecting comes first: the worker heads for an input storage only when its stack is full or
    // no output storage has anything for it.
    if (idleStack->CurrentStackState() != StackStates::Full) {
        if (const auto source = SelectOutPutStorage(GetAvailableOutputStorages())) {
            GoTo(source, AIStates::GoingToCollect);
            return;
        }
    }
    TryGoToStorage(GetAvailableInputStorages());
}

void WorkerAI::TryGoToStorage(const Inputs& candidates) {
    if (const auto destination = SelectInputStorage(candidates)) {
        GoTo(destination, AIStates::GoingToDrop);
    } else {
        FallAsleep();
    }
}

void WorkerAI::ControlStorage() {
    // A full stack ends the collecting even if the storage still has items; the next selection
    // then looks for a place to drop them.
    const bool isCollecting = _currentState == AIStates::GoingToCollect && CanCollectFrom(_currentStorage) &&
                              idleStack->CurrentStackState() != StackStates::Full;
    const bool isDropping = _currentState == AIStates::GoingToDrop && CanDropInto(_currentStorage);
    if (!isCollecting && !isDropping) {
        SetHasTask(false);
    }
}

void WorkerAI::GoTo(Ref<Storage> storage, AIStates errand) {
    _currentStorage = storage;
    // Heads for the storage's trigger if it has one, and otherwise for the storage itself.
    _currentTarget = storage->trigger ? storage->trigger->GetTransform() : storage->GetTransform();
    // The target has to be set by now, since `Move()` reads its position.
    Move();
    SetCurrentState(errand);
}

void WorkerAI::FallAsleep() {
    // The state goes first, because entering sleep passes through `Move()`, which sets `_hasTask`.
    // Clearing the task afterwards lets the next frame look for work; the other way round, that
    // frame would go to `ControlStorage()` clearing it.
    SetCurrentState(AIStates::Sleeping);
    SetHasTask(false);
}

void WorkerAI::SetCurrentState(AIStates state) {
    _currentState = state;
    SetSleepingParticle(state == AIStates::Sleeping);
}

void WorkerAI::SetHasTask(bool hasTask) {
    _hasTask = hasTask;
    if (!hasTask) {
        _currentStorage = nullptr;
        _currentTarget = nullptr;
    }
}

void WorkerAI::SetSleepingParticle(bool state) {
    if (sleepingParticle) {
        sleepingParticle->SetActive(state);
    }
    if (state) {
        // Stopping forgets the way, and a sleeper comes here every frame.
        if (navMeshAgent->Velocity() != kZero) {
            navMeshAgent->Stop();
        }
        // Its own position as the destination replaces that of the last errand.
        _currentTarget = GetTransform();
        Move();
    }
}

// Needs a `_currentTarget`, which `SetHasTask(false)` empties. The position is read once, so a
// target that moves later is not followed.
void WorkerAI::Move() {
    _hasTask = true;
    navMeshAgent->SetDestination(_currentTarget->Position());
}

void WorkerAI::SetAnimationSpeed() {
    // This is the agent's actual speed, neither damped nor limited to 1.
    GetCharacterAnimator()->SetFloat("Magnitude", Length(navMeshAgent->Velocity()));
}

} // namespace VeskStudio::ArcadeIdleSystem

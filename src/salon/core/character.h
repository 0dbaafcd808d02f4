#pragma once

#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class Stack;
class Work;

/// Someone who works in the salon: the player, a worker or the cashier.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    /// `workSpeed` is the seconds taken off each care.
    virtual void SetStats(MovementType movementType, float movementSpeed, int capacity, float workSpeed) = 0;
    /// Empty for one who carries nothing, ever.
    virtual Ref<Stack> GetStack() const = 0;
    virtual CharacterType GetCharacterType() const = 0;
    /// Starts a work bar, of which `remainingDuration` is left. Ignored while one runs.
    virtual void AssignWork(Ref<Work> work, float workDuration, float remainingDuration, bool upgradable) = 0;
    /// The work bar is full.
    virtual void WorkCompleted() = 0;
    /// Abandons the work bar.
    virtual void StopWorking() = 0;
    virtual bool InWorkProcess() const = 0;
    /// Whether the stack holds any item.
    virtual bool HandsFull() const = 0;
    /// Goes to drop what it carries.
    virtual void ReleaseResourceItem() = 0;
    /// Goes to fetch a resource item.
    virtual void TakeResourceItem() = 0;
};

/// False for nobody.
inline bool IsPlayer(Ref<ICharacter> character) {
    return character && character->GetCharacterType() == CharacterType::Player;
}

} // namespace Game::Orchidia

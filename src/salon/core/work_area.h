#pragma once

#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class Customer;
class ICharacter;

/// A place where a character serves a customer: the reception or a care machine.
class IWorkArea {
public:
    virtual ~IWorkArea() = default;

    virtual WorkAreaState GetAreaState() const = 0;
    virtual void SetAreaState(WorkAreaState newState) = 0;
    /// A character has just been given this place's work.
    virtual void WorkStart() = 0;
    /// The character's work bar is full.
    virtual void WorkEnd() = 0;
    /// A character offers to work here.
    virtual void AssignWorker(Ref<ICharacter> worker) = 0;
    virtual Ref<ICharacter> GetWorker() const = 0;
    /// The player has left the place's zone. Does nothing unless it is the player who works here.
    virtual void LayOffWorker() = 0;
    /// A customer has arrived.
    virtual void CustomerServicesReady(Ref<Customer> queueElement) = 0;
    /// Where the customer stands or sits.
    virtual Ref<Transform> GetServicesPoint() const = 0;
    /// Where a worker stands.
    virtual Ref<Transform> GetWorkPoint() const = 0;
    /// The customer who waits here after its care.
    virtual Ref<Customer> GetCustomer() const = 0;
    /// Whether it must be given a resource item before it can work.
    virtual bool NeedResourceItem() const = 0;
};

} // namespace Game::Orchidia

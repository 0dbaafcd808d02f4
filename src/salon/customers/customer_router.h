#pragma once

#include "salon/core/character_router.h"
#include "salon/core/salon_types.h"

namespace Game::Orchidia {

class Customer;

/// Routes the customer on or above its object.
class CustomerRouter final : public CharacterRouter<CustomerState> {
public:
    /// The place of the target state, which also becomes the customer's `targetPoint`. Asking reserves a chair, or
    /// joins or moves up the queue. A customer who finds no chair is routed to the queue instead.
    Ref<Transform> GetTargetPoint();

private:
    void OnCreate() override;

    Ref<Transform> FindTargetPoint();

    Ref<Customer> _customer;
};

} // namespace Game::Orchidia

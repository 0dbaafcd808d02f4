#pragma once

#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class Customer;

/// One place in the waiting room.
class ChairSlot final : public Component {
public:
    WaitingType waitingType{};
    Ref<Transform> sitPoint;

    bool IsAvailable() const { return !_reservedQueueElement; }
    /// Reserves it for that customer.
    void SetQueueElement(Ref<Customer> queueElement);
    void Vacate() { _reservedQueueElement = nullptr; }

private:
    Ref<Customer> _reservedQueueElement;
};

} // namespace Game::Orchidia

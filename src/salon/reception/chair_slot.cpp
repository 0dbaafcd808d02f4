/*
 * Reserves a chair for an existing customer and subscribes the chair to that customer.
 */
#include "salon/reception/chair_slot.h"

#include "salon/customers/customer.h"

namespace Game::Orchidia {

void ChairSlot::SetQueueElement(Ref<Customer> queueElement) {
    _reservedQueueElement = queueElement;
    queueElement->Subscribe(this);
}

} // namespace Game::Orchidia

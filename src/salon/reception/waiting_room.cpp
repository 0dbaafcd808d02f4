/*
 * Gives out chairs from the front and remembers who sat down first.
 */
#include "salon/reception/waiting_room.h"

namespace Game::Orchidia {

Ref<Transform> WaitingRoom::GetAvailableChair(Ref<Customer> queueElement) {
    // Chairs past the available amount are passed over even when free. `chairSlots` must hold at
    // least that many, or `at` throws.
    for (int i = 0; i < _availableChairAmount; ++i) {
        if (ChairSlot& chair = *chairSlots.at(i); chair.IsAvailable()) {
            chair.SetQueueElement(queueElement);
            _waitingQueueElementList.push_back(queueElement);
            return chair.sitPoint;
        }
    }
    return {};
}

Ref<Customer> WaitingRoom::GetWaitingQueueElement() {
    if (_waitingQueueElementList.empty()) {
        return {};
    }
    const Ref<Customer> longestWaiting = _waitingQueueElementList.front();
    // Only the entry in the list goes; the chair stays reserved until it is vacated.
    _waitingQueueElementList.pop_front();
    return longestWaiting;
}

} // namespace Game::Orchidia

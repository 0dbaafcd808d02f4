#pragma once

#include <deque>
#include <vector>

#include "salon/reception/chair_slot.h"

namespace Game::Orchidia {

/// Seats the customers that the queue has no room for, and gives them back longest-waiting first.
class WaitingRoom final : public Component {
public:
    /// The most chairs that new cares add to the initial ones.
    static constexpr int kMaxExtraChairs = 3;

    /// At least the initial amount and the extra ones. They are used from the front.
    std::vector<Ref<ChairSlot>> chairSlots;
    int initialAvailableChairAmount = 0;

    /// Reserves the first free chair and returns its seat; empty when all are taken.
    Ref<Transform> GetAvailableChair(Ref<Customer> queueElement);
    bool IsWaitingRoomAvailable() const { return std::ssize(_waitingQueueElementList) < _availableChairAmount; }
    /// Takes the customer who has waited longest off the list; empty when nobody waits.
    Ref<Customer> GetWaitingQueueElement();
    void SetAvailableChair(int extraChairAmount) {
        _availableChairAmount = initialAvailableChairAmount + extraChairAmount;
    }
    int GetAvailableChairAmount() const { return _availableChairAmount; }

private:
    int _availableChairAmount = 0;
    std::deque<Ref<Customer>> _waitingQueueElementList;
};

} // namespace Game::Orchidia

/*
 * Keeps customers in order of arrival and gives each a point to stand on. The cached head follows
 * every change of the list.
 */
#include "salon/reception/queue.h"

#include <algorithm>

#include "salon/customers/customer.h"

namespace Game::Orchidia {

Ref<Transform> Queue::GetQueuePoint(Ref<Customer> queueElement) {
    if (std::ranges::find(_queueElements, queueElement) == _queueElements.end()) {
        _queueElements.push_back(queueElement);
        QueueStatusChange();
        // With four points, the second customer gets order 1, and the sixth gets min(6, 4) - 1 =
        // 3, the last point.
        queueElement->SetQueueOrder(static_cast<int>(std::min(_queueElements.size(), queuePoints.size())) - 1);
    } else {
        queueElement->SetQueueOrder(std::max(queueElement->GetQueueOrder() - 1, 0));
    }
    return queuePoints.at(queueElement->GetQueueOrder());
}

void Queue::RemoveFromQueue() {
    if (_queueElements.empty()) {
        return;
    }
    _queueElements.pop_front();
    // The head is renewed before anyone moves, so the customers already see the new one.
    // MoveInQueue must not add or remove entries, which would invalidate this loop.
    QueueStatusChange();
    for (const Ref<Customer>& customer : _queueElements) {
        customer->MoveInQueue();
    }
}

void Queue::QueueStatusChange() {
    _firstQueueElement = _queueElements.empty() ? nullptr : _queueElements.front();
}

} // namespace Game::Orchidia

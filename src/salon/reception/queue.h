#pragma once

#include <deque>
#include <vector>

#include "salon/prelude.h"

namespace Engine {
class Spline;
}

namespace Game::Orchidia {

class Customer;

/// Lines customers up in front of the reception.
class Queue final : public Component {
public:
    /// From the desk backward. Customers beyond the last point share it.
    std::vector<Ref<Transform>> queuePoints;
    int maxQueueElementAmount = 0;
    /// For whoever lays the points out: the line they follow, their size and their distance. Play reads none of these.
    Ref<Spline> queueSpline;
    float pointSize = 0;
    float pointSpace = 0;

    Ref<Customer> GetHeadOfQueue() const { return _firstQueueElement; }
    bool IsQueueAvailable() const { return std::ssize(_queueElements) < maxQueueElementAmount; }
    /// A newcomer joins at the back; a customer who is in the queue gets the next point toward the desk.
    Ref<Transform> GetQueuePoint(Ref<Customer> queueElement);
    /// Takes the head out, and has the others move up.
    void RemoveFromQueue();
    /// Looks again who the head is.
    void QueueStatusChange();

private:
    std::deque<Ref<Customer>> _queueElements;
    Ref<Customer> _firstQueueElement;
};

} // namespace Game::Orchidia

/*
 * Turns a customer's target state into a place in the salon and writes it to the customer's
 * `targetPoint`. Looking up a place in the waiting room or the queue also claims it, so the lookup
 * is not a plain read.
 */
#include "salon/customers/customer_router.h"

#include "salon/core/map_management.h"
#include "salon/customers/customer.h"
#include "salon/earnings/star_desk.h"
#include "salon/reception/reception.h"

namespace Game::Orchidia {

Ref<Transform> CustomerRouter::GetTargetPoint() {
    return _customer->targetPoint = FindTargetPoint();
}

void CustomerRouter::OnCreate() {
    _customer = GetComponentInParent<Customer>();
}

Ref<Transform> CustomerRouter::FindTargetPoint() {
    const MapManagement& map = *MapManagement::Instance();
    switch (GetTargetState()) {
        case CustomerState::WaitingChair:
            if (const Ref<Transform> chair = map.reception->PlaceInWaitingRoom(_customer)) {
                return chair;
            }
            // The target has to change along with the place, since the customer's arrival is
            // checked against the target state.
            SetTargetState(CustomerState::Reception);
            [[fallthrough]];
        case CustomerState::Reception: return map.reception->PlaceInQueue(_customer);
        case CustomerState::Care: return _customer->GetWorkPoint();
        case CustomerState::DropStar: return map.starDesk->waitingPoint;
        case CustomerState::Leave: return map.GetLeaveSalonPoint();
        // These are not destinations, so they have no place to walk to.
        case CustomerState::Idle:
        case CustomerState::Walking: return {};
    }
    throw std::out_of_range("The customer's target is not a state");
}

} // namespace Game::Orchidia

#pragma once

#include <vector>

#include "apps/salon/models/looks.h"
#include "engine/core/geometry.h"

// The salon's furniture. Each function adds its piece on the parent's origin with the front to -z; obstacles are in
// the parent's space, and points on the floor face the way that whoever stands there should.
namespace Game::Orchidia {

/// 2.7 wide, 0.9 deep.
struct ReceptionModel {
    Looks looks;
    /// Behind the desk, for the player or the cashier.
    Ref<Transform> workPoint;
    /// In front of the desk: the head of the queue.
    Ref<Transform> customerPoint;
    Bounds obstacle;
};
ReceptionModel AddReceptionModel(Object& parent);
Model ReceptionDesk(Finish finish);

/// 0.95 wide, 0.8 deep.
struct WaitingChairModel {
    /// On the floor in front. A customer who stands here hops into the chair when told to sit.
    Ref<Transform> sitPoint;
    Bounds obstacle;
};
/// From a waiting chair's sit point to the hips of its guest, in the guest's space.
inline constexpr Vec3 kWaitingChairHips{0, 0.52f, -0.72f};
WaitingChairModel AddWaitingChairModel(Object& parent, Color color);

/// 2 wide, 1.4 deep.
struct StarDeskModel {
    /// Six places on its top, for flat piles of `GoldStar` 0.12 apart.
    std::vector<Ref<Transform>> slots;
    /// In front, where a leaving customer stops to give a star.
    Ref<Transform> waitingPoint;
    Bounds obstacle;
};
StarDeskModel AddStarDeskModel(Object& parent);

/// A place where staff appear.
struct StaffPlaceModel {
    Ref<Transform> standPoint;
    Bounds obstacle;
};
/// A desk with a till, 1.4 x 0.7; the cashier stands behind it.
StaffPlaceModel AddCashierDeskModel(Object& parent);
Model CashierDesk();
/// Lockers, a coffee counter and a water cooler, 3.2 x 0.6; workers stand in front.
StaffPlaceModel AddWorkersCornerModel(Object& parent);

} // namespace Game::Orchidia

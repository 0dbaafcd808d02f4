/*
 * Builds the reception with its queue and waiting room, and the area that brings a cashier. Both
 * areas follow the same steps: the plan gets its picture, BuildArea takes the plan and returns the
 * object that holds what is bought, and the model and its obstacle go under that object. Points on
 * the desk's model then decide where the work zone, the cashier's place and the head of the queue
 * are. The events are connected at the end, when the fields their handlers may need are filled.
 */
#include "apps/salon/builders/reception_builder.h"

#include "apps/common/theme/theme.h"
#include "apps/salon/builders/character_parts.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/overhead_signs.h"
#include "apps/salon/builders/zone_builders.h"
#include "apps/salon/models/desks.h"
#include "apps/salon/models/pictures.h"
#include "salon/cashier/cashier.h"
#include "salon/reception/queue.h"
#include "salon/reception/waiting_room.h"

namespace Game::Orchidia {
namespace {

constexpr float kCashierSpeed = 3;
constexpr std::array kChairColors{Theme::kPink.face, Theme::kBlue.face, Theme::kYellow.face};

Ref<Queue> AddQueue(Object& reception, Vec3 head, const ReceptionPlaces& places, int limit) {
    const auto queue = reception.Add<Queue>("Queue", {.at = head});
    queue->maxQueueElementAmount = limit;
    queue->pointSpace = places.queueSpacing;
    // The first point is the head itself. With a spacing of 1.15, four points lie at 0, 1.15, 2.3
    // and 3.45 behind it.
    for (int i = 0; i < places.queuePoints; ++i) {
        const float back = static_cast<float>(i) * queue->pointSpace;
        queue->queuePoints.push_back(AddAnchor(queue->GetObject(), "Point", -kForward * back));
    }
    return queue;
}

Ref<WaitingRoom> AddWaitingRoom(Object& parent, const std::vector<Vec3>& chairs, int initialAmount) {
    // Checked before the room is added, so a failure leaves no half-built one behind. With 3
    // chairs at first and 3 extra ones, 5 places throw and 6 pass.
    if (std::ssize(chairs) < initialAmount + WaitingRoom::kMaxExtraChairs) {
        throw std::invalid_argument("The waiting room lacks chairs for the cares that add one");
    }
    const auto room = parent.Add<WaitingRoom>("WaitingRoom");
    room->initialAvailableChairAmount = initialAmount;
    for (const Vec3 at : chairs) {
        const auto slot = room->GetObject().Add<ChairSlot>("Chair", {.at = at});
        // The slot is not in the list yet, so the list's size is this chair's index. The colours
        // repeat after three: the fourth chair is pink again.
        const Color color = kChairColors[room->chairSlots.size() % kChairColors.size()];
        const WaitingChairModel model = AddWaitingChairModel(slot->GetObject(), color);
        AddObstacle(slot->GetObject(), model.obstacle);
        slot->waitingType = WaitingType::Sit;
        slot->sitPoint = model.sitPoint;
        room->chairSlots.push_back(slot);
    }
    return room;
}

// The cashier hangs under the desk's stand point, and so is part of what is bought with the area.
Ref<Cashier> AddCashier(Object& standPoint) {
    Object& root = standPoint.AddChild("Cashier");
    AddPersonBody(root, root, Layer::kStaff);
    const StaffModel model = AddStaffModel(root, StaffRole::Cashier);
    const WorkBarView workBar = AddWorkBar(model.rig.overhead->GetObject());

    const auto cashier = root.AddComponent<Cashier>();
    cashier->agent = AddWalkingAgent(root, kCashierSpeed);
    cashier->animationControl = AddAnimationControl(root, model.rig);
    cashier->router = root.AddComponent<CashierRouter>();
    cashier->workBarTransform = workBar.bar;
    // The care ring is left alone: the bar shows the registration by default, and this is the only
    // work done here.
    cashier->careFillImage = workBar.receptionFill;
    return cashier;
}

} // namespace

Ref<Reception> AddReception(Object& parent, const ReceptionPlaces& places, AreaPlan plan,
                            const ReceptionTuning& tuning) {
    const auto reception = parent.Add<Reception>("Reception", {.at = places.desk});
    Object& root = reception->GetObject();
    // Both pictures must be set before the plan is moved into BuildArea. After that the plan is
    // not to be read again.
    plan.icon = ReceptionPicture(Finish::Plain);
    plan.lookPicture = ReceptionPicture;
    Object& bought = BuildArea(*reception, std::move(plan));

    const ReceptionModel model = AddReceptionModel(bought);
    UseLooks(*reception, model.looks);
    AddObstacle(bought, model.obstacle);
    // Read once and used under both the root and the bought object, so those two must share an
    // origin and a turn.
    const Vec3 behindDesk = model.workPoint->LocalPosition();
    const float yaw = model.workPoint->LocalEulerAngles().y;

    reception->registerDuration = tuning.registerDuration;
    reception->countDown = tuning.countDown;
    reception->workZone = AddWorkZone(bought, root, behindDesk, yaw);
    reception->cashierPoint = AddAnchor(root, "CashierPoint", behindDesk, yaw);
    reception->queue = AddQueue(root, model.customerPoint->LocalPosition(), places, tuning.maxQueueElementAmount);
    // Added to the parent and not to the reception, because the chairs' places are given in the
    // parent's space.
    reception->waitingRoom = AddWaitingRoom(parent, places.chairs, tuning.initialAvailableChairAmount);
    reception->onUpgradedArea.Connect(reception, &Reception::UpdateReception);
    return reception;
}

Ref<CashierArea> AddCashierArea(Object& parent, Vec3 at, AreaPlan plan) {
    const auto area = parent.Add<CashierArea>("CashierArea", {.at = at});
    plan.icon = CashierDeskPicture();
    Object& bought = BuildArea(*area, std::move(plan));

    const StaffPlaceModel desk = AddCashierDeskModel(bought);
    AddObstacle(bought, desk.obstacle);
    area->cashier = AddCashier(desk.standPoint->GetObject());
    // The cashier is assigned first, so that there is one to claim when the area is unlocked.
    area->onUnlockArea.Connect(area, &CashierArea::ClaimCashier);
    return area;
}

} // namespace Game::Orchidia

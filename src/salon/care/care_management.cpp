/*
 * Composes wish lists for new customers and passes machines on among customers who are seated and
 * waiting. An unlock arrives as a `CareType` and widens the offer that later wish lists draw on. A
 * completion arrives as a `CareCompletion` and ends in one customer moving to an empty machine, in
 * a ring of customers exchanging machines, or in nothing. Creation restores the saved offer and
 * sets the waiting room's chairs at once, so the map, its reception and the waiting room must be
 * in place by then.
 */
#include "salon/care/care_management.h"

#include <algorithm>
#include <span>

#include "engine/storage/save_store.h"
#include "salon/care/care_machine.h"
#include "salon/core/map_management.h"
#include "salon/core/payloads.h"
#include "salon/customers/customer.h"
#include "salon/economy/saved_values.h"
#include "salon/reception/reception.h"
#include "salon/reception/waiting_room.h"

namespace Game::Orchidia {
namespace {

struct CareCompletedListeners {
    Signal<> signal;
};

/// Each of these adds one more chair to the waiting room than the one before.
constexpr CareType kChairGivingCares[WaitingRoom::kMaxExtraChairs] = {CareType::HairWash, CareType::HairDye,
                                                                      CareType::Manicure};

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

/// The cares that cannot be on one wish list with this one.
std::span<const CareType> CaresExcludedBy(CareType care) {
    if (Contains(CareManagement::StageTwoCareTypes, care)) {
        return CareManagement::StageThreeCareTypes;
    }
    if (Contains(CareManagement::StageThreeCareTypes, care)) {
        return CareManagement::StageTwoCareTypes;
    }
    // Hair cares belong to neither group, so they leave the choice open for the cares picked after
    // them.
    return {};
}

} // namespace

Signal<>& CareManagement::OnCareCompleted() {
    return App::Current().Get<CareCompletedListeners>().signal;
}

std::vector<CareType> CareManagement::SelectExpectationForCustomer() {
    // With nothing unlocked the calculator would have no row to draw from, so the hair cut is
    // given without a draw and no first wish is noted.
    if (_unlockedCareTypes.empty()) {
        return {CareType::HairCut};
    }
    const int amount = expectationAmountCalculator.GetExpectationCareAmount(UnlockedCareAreaAmount());
    // Sorts the member itself, so ties keep the order left by the previous call. With HairCut
    // noted twice, HairWash once and HairDye not at all, the order becomes HairDye, HairWash,
    // HairCut.
    std::ranges::stable_sort(_unlockedCareTypes, {},
                             [this](CareType care) { return std::ranges::count(_queueCareTypes, care); });

    std::vector<CareType> wishes = PickCares(amount);
    // Both partitions are stable and so keep the rest in order of demand: Solarium, HairWash,
    // HairCut becomes HairCut, Solarium, HairWash, and then HairCut, HairWash, Solarium.
    std::ranges::stable_partition(wishes, [](CareType care) { return care == CareType::HairCut; });
    std::ranges::stable_partition(wishes, [](CareType care) { return care != CareType::Solarium; });
    // There is a front: the amount drawn is at least 1, and the first unlocked care meets an empty
    // blacklist.
    _queueCareTypes.push_back(wishes.front());
    return wishes;
}

void CareManagement::RoutedToCare() {
    if (!_queueCareTypes.empty()) {
        _queueCareTypes.pop_front();
    }
}

void CareManagement::AddToCareQueue(Ref<Customer> customer, CareType) {
    // `CheckCareQueue` erases a single entry, so a second one would leave the customer waiting
    // after it had been given a machine.
    if (Contains(_customerQueue, customer)) {
        Log::Error("Customer is already exits");
        return;
    }
    _customerQueue.push_back(customer);
}

void CareManagement::UnlockedCareArea(const std::any& obj) {
    const auto* care = std::any_cast<CareType>(&obj);
    if (!care) {
        return;
    }
    // Raised before the test for duplicates, so listeners also hear of a further area of a care
    // already on offer.
    OnCareCompleted().Raise();
    if (!Contains(_unlockedCareTypes, *care)) {
        _unlockedCareTypes.push_back(*care);
        SaveStore::Current().Save(UnlockedCareAreaTypesKey, _unlockedCareTypes);
        UpdateWaitingChairs();
    }
}

void CareManagement::WorkAreaCompleted(const std::any& obj) {
    const auto* completion = std::any_cast<CareCompletion>(&obj);
    if (!completion) {
        return;
    }
    const auto& [workArea, careType] = *completion;
    // A busy machine still has its customer, who can leave only if the next machine comes free in
    // the same exchange. An empty one can go straight to whoever waits for it.
    switch (workArea->GetAreaState()) {
        case WorkAreaState::Busy: CheckCareQueueForBusy(workArea, careType); break;
        case WorkAreaState::Empty: CheckCareQueue(workArea, careType); break;
        case WorkAreaState::InProcess: break;
    }
    MapManagement::Instance()->reception->WorkRoutine();
}

void CareManagement::OnCreate() {
    Singleton::OnCreate();
    for (const CareType care : LoadSaved(UnlockedCareAreaTypesKey, std::vector<CareType>())) {
        // Drops values that name no care, and duplicates, which would inflate the count that
        // chooses the row of chances.
        if (!EnumName(care).empty() && !Contains(_unlockedCareTypes, care)) {
            _unlockedCareTypes.push_back(care);
        }
    }
    UpdateWaitingChairs();
}

void CareManagement::UpdateWaitingChairs() const {
    int extraChairs = WaitingRoom::kMaxExtraChairs;
    // Counts down from the most chairs, so the furthest care reached decides: HairWash alone gives
    // 1, and Manicure gives 3 even while HairDye is locked.
    while (extraChairs > 0 && !Contains(_unlockedCareTypes, kChairGivingCares[extraChairs - 1])) {
        --extraChairs;
    }
    MapManagement::Instance()->reception->waitingRoom->SetAvailableChair(extraChairs);
}

std::vector<CareType> CareManagement::PickCares(int amount) const {
    std::vector<CareType> picked;
    std::span<const CareType> blacklist;
    // The first care from either group fixes the blacklist for the rest, so the list can fall
    // short of the amount. For 3 out of Spa, Perm, HairCut, Spa rules out Perm and two wishes
    // remain.
    for (const CareType care : _unlockedCareTypes) {
        if (std::ssize(picked) < amount && !Contains(blacklist, care)) {
            picked.push_back(care);
            if (blacklist.empty()) {
                blacklist = CaresExcludedBy(care);
            }
        }
    }
    return picked;
}

void CareManagement::CheckCareQueue(Ref<IWorkArea> workArea, CareType careType) {
    // The search runs from the front, so the customer who has waited longest for this care gets
    // the machine.
    const auto waiting = std::ranges::find(_customerQueue, careType, &Customer::GetTargetExpectationCareType);
    if (waiting == _customerQueue.end()) {
        return;
    }
    // Out of the queue first: its own machine is handed on within this call, which may free another that it wants.
    const Ref<Customer> customer = *waiting;
    _customerQueue.erase(waiting);
    customer->GoToEmptyCareArea(workArea);
}

void CareManagement::CheckCareQueueForBusy(Ref<IWorkArea> workArea, CareType careType) {
    const Ref<Customer> customer = workArea->GetCustomer();
    if (!customer) {
        Log::Error("Bu alandan gitmek isteyen customer yok");
        return;
    }
    const std::vector<Ref<Customer>> ring = FindRing(customer, careType);
    if (ring.empty()) {
        return;
    }
    Ref<IWorkArea> freed = ring.back()->GetWorkArea();
    for (const Ref<Customer>& member : ring) {
        std::erase(_customerQueue, member);
        // Each member takes the machine of the one before, and the first takes the last one's. In
        // a ring A, B, C, A gets C's, B gets A's and C gets B's. The old machine is read before
        // the member is sent on.
        member->CareAreaIsAvailable(std::exchange(freed, member->GetWorkArea()));
    }
    Log::Info("Exhance completed");
}

std::vector<Ref<Customer>> CareManagement::FindRing(Ref<Customer> customer, CareType careType) const {
    struct Chain {
        std::vector<Ref<Customer>> members;
        /// Of the last member's machine.
        CareType careType;
    };

    // Searches breadth first, so the first chain to close is a shortest one. If the customer sits
    // at HairWash and wants HairDye, X at Spa wants HairWash and Y at HairDye wants Spa, the ring
    // is customer, X, Y.
    std::deque<Chain> chains{{{customer}, careType}};
    std::vector<CareType> reached{careType};
    for (; !chains.empty(); chains.pop_front()) {
        for (const Ref<Customer>& next : _customerQueue) {
            if (next->GetTargetExpectationCareType() != chains.front().careType) {
                continue;
            }
            const Ref<CareMachine> machine = next->GetWorkArea().As<CareMachine>();
            if (!machine) {
                Log::Error("Work areae bulunamadı");
                return {};
            }
            Chain longer{chains.front().members, machine->careType};
            longer.members.push_back(next);
            if (longer.careType == customer->GetTargetExpectationCareType()) {
                return longer.members;
            }
            // A chain that ends in this care is already known and is no longer than this one.
            // Following each care once also makes the search end when customers want each other's
            // machines in a circle.
            if (!Contains(reached, longer.careType)) {
                reached.push_back(longer.careType);
                chains.push_back(std::move(longer));
            }
        }
    }
    return {};
}

} // namespace Game::Orchidia

#pragma once

#include <any>
#include <deque>
#include <vector>

#include "framework/singleton/singleton.h"
#include "salon/care/expectation_amount_calculator.h"
#include "salon/core/work_area.h"

namespace Game::Orchidia {

/// Knows which cares are on offer, composes wish lists, and finds machines for the customers who have finished one care
/// and wait seated for the next.
class CareManagement final : public Singleton<CareManagement> {
public:
    static constexpr char UnlockedCareAreaTypesKey[] = "Unlocked_Care_Type_Version_1.0";
    /// No wish list mixes these two groups.
    static constexpr CareType StageTwoCareTypes[] = {CareType::Manicure, CareType::Pedicure, CareType::Perm};
    static constexpr CareType StageThreeCareTypes[] = {CareType::Spa, CareType::Solarium};

    ExpectationAmountCalculator expectationAmountCalculator;

    /// Raised whenever a machine is offered as usable.
    static Signal<>& OnCareCompleted();

    int UnlockedCareAreaAmount() const { return static_cast<int>(_unlockedCareTypes.size()); }
    /// A new customer's wish list: the cares that the fewest waiting customers want first, but a hair cut always at the
    /// front and the solarium always at the end.
    std::vector<CareType> SelectExpectationForCustomer();
    /// A customer has been registered, and no longer counts as waiting.
    void RoutedToCare();
    /// The customer waits at its machine until one of its target care is free.
    void AddToCareQueue(Ref<Customer> customer, CareType targetCareType);

    /// Takes a `CareType`, and offers it from now on.
    void UnlockedCareArea(const std::any& obj);
    /// Takes a `CareCompletion`, and hands that machine to a waiting customer.
    void WorkAreaCompleted(const std::any& obj);

    void OnCreate() override;

private:
    void UpdateWaitingChairs() const;
    std::vector<CareType> PickCares(int amount) const;

    void CheckCareQueue(Ref<IWorkArea> workArea, CareType careType);
    void CheckCareQueueForBusy(Ref<IWorkArea> workArea, CareType careType);
    /// The fewest waiting customers, from this one on, of whom each wants the machine of the one before and the first
    /// that of the last. Empty when there are none such. `careType` is that of the customer's machine.
    std::vector<Ref<Customer>> FindRing(Ref<Customer> customer, CareType careType) const;

    std::vector<CareType> _unlockedCareTypes;
    /// Those who wait for their next machine, in the order they began to.
    std::vector<Ref<Customer>> _customerQueue;
    /// The first wish of each customer who has not been registered yet, oldest first.
    std::deque<CareType> _queueCareTypes;
};

} // namespace Game::Orchidia

/*
 * Copies a price apart from the payments made against it, works out the price of a later purchase,
 * and words the whole as text.
 */
#include "arcade_idle/items/cost.h"

#include "framework/utilities/fibonacci.h"

namespace VeskStudio::ArcadeIdleSystem {

Cost Cost::Unpaid() const {
    Cost copy;
    // `CopyFrom` leaves both paid counters alone, so the copy keeps the zeros it was built with.
    copy.CopyFrom(*this);
    return copy;
}

void Cost::CopyFrom(const Cost& other) {
    isFibonacciIncrement = other.isFibonacciIncrement;
    costType = other.costType;
    currency = other.currency;
    amount = other.amount;
    rewardAmount = other.rewardAmount;
}

int Cost::Fib(int n) const {
    return Fibonacci::Simple(amount, n);
}

std::string Cost::ToString() const {
    return fmt::format("currency: Paid {} in amount of {}, remaining {}", paidAmount, amount, RemainingAmount());
}

} // namespace VeskStudio::ArcadeIdleSystem

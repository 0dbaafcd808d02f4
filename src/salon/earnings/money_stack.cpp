/*
 * Empties the pile when a snapper enters its trigger.
 */
#include "salon/earnings/money_stack.h"

#include "engine/physics/collider.h"
#include "salon/core/snapper.h"
#include "salon/earnings/money.h"

namespace Game::Orchidia {

void MoneyStack::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<ISnapper>()) {
        // The list is emptied before the bills move, so a second entry finds nothing to pay out.
        for (int index = 0; const auto& bill : std::exchange(monies, {})) {
            bill->Scat(index++);
        }
    }
}

} // namespace Game::Orchidia

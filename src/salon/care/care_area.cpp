/*
 * Searches in list order, so a later machine is reached only when those before it are locked or
 * not Empty; the search reserves nothing.
 */
#include "salon/care/care_area.h"

#include "salon/care/care_machine.h"

namespace Game::Orchidia {

Ref<CareMachine> CareArea::GetEmptyCareMachine() const {
    for (const Ref<CareMachine>& machine : careMachines) {
        if (machine->IsUnlocked() && machine->GetAreaState() == WorkAreaState::Empty) {
            return machine;
        }
    }
    return {};
}

} // namespace Game::Orchidia

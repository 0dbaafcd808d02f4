/*
 * Stamps a state's entry before its enter step runs, and passes exit permission to the machine
 * that adopted it.
 */
#include "engine/state_machine/state.h"

#include "engine/core/time.h"

namespace Engine {

float State::TimeInState() const {
    return static_cast<float>(Time::Now() - _enteredAt);
}

void State::Enter() {
    _enteredAt = Time::Now();
    OnEnter();
}

void State::AllowExit() {
    if (_machine) {
        _machine->OnChildMayExit();
    }
}

} // namespace Engine

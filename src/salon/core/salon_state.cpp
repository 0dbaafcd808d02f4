/*
 * Runs the owner's callbacks at each step of a state, and holds back a refused exit request until
 * `exitTime` has passed.
 */
#include "salon/core/salon_state.h"

namespace Game::Orchidia {

SalonState::SalonState(StateOptions options) : State(options.needsExitTime), _options(std::move(options)) {}

void SalonState::OnEnter() {
    _requestedExit = false;
    if (_options.onEnter) {
        _options.onEnter(*this);
    }
}

void SalonState::OnLogic() {
    if (_options.onLogic) {
        _options.onLogic(*this);
    }
    // A refused request is granted here by time alone, without asking `canExit` again.
    if (_requestedExit && TimeInState() >= _options.exitTime) {
        AllowExit();
    }
}

void SalonState::OnExit() {
    if (_options.onExit) {
        _options.onExit(*this);
    }
}

void SalonState::OnExitRequest() {
    if (NeedsExitTime() && !(_options.canExit && _options.canExit(*this))) {
        _requestedExit = true;
    } else {
        AllowExit();
    }
}

} // namespace Game::Orchidia

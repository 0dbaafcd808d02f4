#pragma once

#include "salon/prelude.h"

namespace Game::Orchidia {

/// Where a character is in its state machine, and where it is to go. Nobody calls a character's states: they route it,
/// and its transitions follow. `E` has the states `Idle` and `Walking`.
template <class E>
class CharacterRouter : public Component {
public:
    E GetCurrentState() const { return _currentState; }
    void SetCurrentState(E state) { _currentState = state; }
    E GetTargetState() const { return _targetState; }
    void SetTargetState(E state) { _targetState = state; }

    bool Walking() const { return _currentState == E::Walking; }
    bool Idle() const { return _currentState == E::Idle; }

    /// Sends the character walking to the place of that state.
    void RouteTo(E target) {
        _currentState = E::Walking;
        _targetState = target;
    }
    bool IsRoutedTo(E target) const { return Walking() && _targetState == target; }

private:
    E _currentState = E::Idle;
    E _targetState = E::Idle;
};

} // namespace Game::Orchidia

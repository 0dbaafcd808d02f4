/*
 * Turns an enumeration into a state machine by looking up each state's steps by name and calling
 * them through pointers. `InitializeFiniteStateMachine` registers every enumerator and enters the
 * first state; before that, requests are refused and the frame hooks do nothing. Afterwards
 * transitions are added, and `ChangeCurrentState` checks a request against them and lets `Enter`
 * run the steps. The update hooks then forward to whichever state is current.
 */
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "framework/extensions/type_extensions.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// Base of a component that is a state machine over the enumeration `E`. The steps of a state Walk are the described
/// methods `EnterWalk(E previous)`, `UpdateWalk()`, `FixedUpdateWalk()`, `LateUpdateWalk()` and `ExitWalk(E next)`;
/// any of them may be missing. A request that is refused is logged and answered with false.
template <DescribedEnum E>
class FiniteStateMachine : public Component {
public:
    /// Call it once, from `OnCreate`. Throws for a step with the wrong parameter.
    void InitializeFiniteStateMachine(E initialState, bool debug = false) {
        if (_initialized) {
            Log::Error("The FiniteStateMachine component on {} is already initialized.", Type().name);
            return;
        }
        // Set before the loop, because `CreateNewState` refuses to work until it is true. Set
        // later, no state would be registered and the `at` below would throw.
        _initialized = true;
        for (const E value : TypeExtensions::Values<E>()) {
            CreateNewState(value);
        }
        _currentState = &_states.at(initialState);
        _debugMode = debug;
        // The first state receives itself as the previous one. This call does not pass through
        // `Enter`, so `_inTransition` is still false and a change requested from this step is not
        // refused for being nested.
        Call(_currentState->enterMethod, initialState);
        if (_debugMode) {
            Log::Info("FiniteStateMachine : {} initialized with {} state.", Type().name, NameOf(initialState));
        }
    }

    /// Logs an error when the answer is no.
    bool Initialized() const {
        if (!_initialized) {
            Log::Error("{}: FiniteStateMachine is not initialized. You need to call InitializeFiniteStateMachine().",
                       Type().name);
        }
        return _initialized;
    }

    /// The enumeration's zero value before initialisation.
    E CurrentState() const { return _currentState ? _currentState->name : E{}; }

    bool CreateNewState(E newState) {
        if (!Initialized()) {
            return false;
        }
        if (_states.contains(newState)) {
            Log::Info("State {} is already registered in {}.", NameOf(newState), Type().name);
            return false;
        }
        // A step without a described method stays null. The new state lists no transitions, so
        // until `AddTransitionsToState` is called for it, only a forced change can leave it.
        _states[newState] = {.name = newState,
                             .enterMethod = GetMethodInfo<E>("Enter", newState),
                             .updateMethod = GetMethodInfo<void>("Update", newState),
                             .fixedUpdateMethod = GetMethodInfo<void>("FixedUpdate", newState),
                             .lateUpdateMethod = GetMethodInfo<void>("LateUpdate", newState),
                             .exitMethod = GetMethodInfo<E>("Exit", newState)};
        return true;
    }

    /// With `forceTransition` the source may change to any state.
    bool AddTransitionsToState(E sourceState, const std::vector<E>& transitions, bool forceTransition = false) {
        if (!Initialized() || !_states.contains(sourceState)) {
            return false;
        }
        State& source = _states.at(sourceState);
        // Overwritten by each call, while the targets below accumulate. A second call that leaves
        // out the argument switches the free choice off again.
        source.forceTransition = forceTransition;
        for (const E target : transitions) {
            // A duplicate is logged and skipped, but the remaining targets are still added and the
            // answer stays true. Adding {Walk, Run} to a state that lists Walk logs one error and
            // adds Run.
            if (source.Lists(target)) {
                Log::Error("State: {} already contains a transition for {} in {}.", NameOf(sourceState), NameOf(target),
                           Type().name);
            } else {
                source.transitions.push_back(target);
            }
        }
        return true;
    }

    // Both states must be registered, even when the source may change to any state. A change from
    // a state to itself has to be listed like any other.
    bool IsLegalTransition(E fromState, E toState) const {
        if (!Initialized() || !_states.contains(fromState) || !_states.contains(toState)) {
            return false;
        }
        const State& source = _states.at(fromState);
        return source.forceTransition || source.Lists(toState);
    }

    /// Runs the exit step and then the enter step, also from a state to itself. Refused from inside those steps.
    bool ChangeCurrentState(E newState, bool forceTransition = false) {
        if (!Initialized()) {
            return false;
        }
        if (_inTransition) {
            if (_debugMode) {
                Log::Warning("{} requests transition to state {} when still transitioning.", Type().name,
                             NameOf(newState));
            }
            return false;
        }
        // Forcing skips the whole check, including the one for registration, so `at` below throws
        // `std::out_of_range` for a forced change to an unregistered state.
        if (!forceTransition && !IsLegalTransition(CurrentState(), newState)) {
            Log::Error("{} requests transition: {} -> {} is not a defined transition.", Type().name,
                       NameOf(CurrentState()), NameOf(newState));
            return false;
        }
        if (_debugMode) {
            Log::Info("{} transition: {} -> {}.", Type().name, NameOf(CurrentState()), NameOf(newState));
        }
        Enter(_states.at(newState));
        return true;
    }

    void OnUpdate() override { Step(&State::updateMethod); }
    void OnPhysicsStep() override { Step(&State::fixedUpdateMethod); }
    void OnLateUpdate() override { Step(&State::lateUpdateMethod); }

protected:
    FiniteStateMachine() = default;

private:
    // The method pointers are looked up once, at registration, so that a frame costs no search by
    // name. They are not owned here.
    struct State {
        E name{};
        const NamedMethod* enterMethod = nullptr;
        const NamedMethod* updateMethod = nullptr;
        const NamedMethod* fixedUpdateMethod = nullptr;
        const NamedMethod* lateUpdateMethod = nullptr;
        const NamedMethod* exitMethod = nullptr;
        bool forceTransition = false;
        std::vector<E> transitions = {};

        bool Lists(E target) const { return std::ranges::find(transitions, target) != transitions.end(); }
    };

    static std::string NameOf(E state) { return TypeExtensions::ToString(state); }

    // Joins step and state into a name: "Enter" and Walk give `EnterWalk`. `Argument` is the
    // parameter type the step must have, `void` for none. Checking it here makes a wrong signature
    // fail at registration, not at the first call.
    template <class Argument>
    const NamedMethod* GetMethodInfo(const std::string& step, E state) const {
        const NamedMethod* method = Type().FindMethod(step + NameOf(state));
        if (method && *method->argument != typeid(Argument)) {
            throw std::logic_error(fmt::format("{}::{} has the wrong parameter for a step", Type().name, method->name));
        }
        return method;
    }

    // Null means that the state lacks this step. The argument travels as `std::any`, which stays
    // empty for the update steps.
    void Call(const NamedMethod* method, const std::any& argument = {}) {
        if (method) {
            method->call(*this, argument);
        }
    }

    // `step` selects one of the method fields of `State`, so a single function serves all three
    // hooks. Before initialisation it returns silently, where `Initialized` would log an error
    // every frame.
    void Step(const NamedMethod* State::* step) {
        if (_currentState) {
            Call(_currentState->*step);
        }
    }

    // From Walk to Run it calls `ExitWalk(Run)`, then `EnterRun(Walk)`, and only then makes Run
    // current. During both steps `CurrentState` therefore still answers Walk. If either throws,
    // Walk stays current, even though its exit step may have run already.
    void Enter(const State& next) {
        _inTransition = true;
        try {
            Call(_currentState->exitMethod, next.name);
            Call(next.enterMethod, _currentState->name);
        } catch (...) {
            _inTransition = false; // One failed step must not lock the machine for good.
            throw;
        }
        _currentState = &next;
        _inTransition = false;
    }

    // The current state is a pointer into this map. `std::map` does not move its elements, so
    // adding states later leaves the pointer valid.
    std::map<E, State> _states;
    const State* _currentState = nullptr;
    bool _inTransition = false;
    bool _initialized = false;
    bool _debugMode = false;
};

} // namespace VeskStudio

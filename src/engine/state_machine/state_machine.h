#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/state_machine/state.h"

namespace Engine {

/// States under the values of `Id`, and the transitions between them. A machine is a state too, so machines nest:
/// entering an inner machine enters its start state, and leaving it leaves its active state.
template <class Id>
class StateMachine final : public State {
public:
    using Condition = std::function<bool()>;

    /// Makes an `S` from `arguments` and keeps it under `id`. The first state added is the start state by default.
    template <class S = State, class... Arguments>
    S& AddState(Id id, Arguments&&... arguments) {
        auto state = std::make_unique<S>(std::forward<Arguments>(arguments)...);
        S& added = *state;
        if (!_nodes.try_emplace(id, Node{id, std::move(state), {}}).second) {
            throw std::logic_error("The state machine already has this state");
        }
        Adopt(added);
        _start = _start.value_or(id);
        return added;
    }

    /// Both states must have been added. A transition from a state to itself leaves it and enters it again.
    void AddTransition(Id from, Id to, Condition condition) {
        Find(from).transitions.push_back({&Find(to), std::move(condition)});
    }

    void SetStartState(Id id) { _start = id; }

    /// Enters the start state at once.
    void Init() { Enter(); }

    /// Empty before `Init`. During a state's enter step it already names that state.
    std::optional<Id> ActiveState() const { return _active ? std::optional(_active->id) : std::nullopt; }

    /// One step: takes the first transition out of the active state whose condition holds, in the order they were
    /// added and at most one, and then runs the logic of the state that is active.
    void OnLogic() override {
        if (!_active) {
            throw std::logic_error("The state machine has not been initialised");
        }
        for (const Transition& transition : _active->transitions) {
            if (transition.condition()) {
                Take(transition);
                break;
            }
        }
        _active->state->OnLogic();
    }

    void OnEnter() override {
        if (!_start) {
            throw std::logic_error("The state machine has no states");
        }
        SwitchTo(Find(*_start));
    }

    void OnExit() override {
        _pending = nullptr;
        if (Node* left = std::exchange(_active, nullptr)) {
            left->state->OnExit();
        }
    }

private:
    struct Node;

    struct Transition {
        Node* to;
        Condition condition;
    };

    struct Node {
        Id id;
        std::unique_ptr<State> state;
        std::vector<Transition> transitions;
    };

    Node& Find(Id id) {
        const auto found = _nodes.find(id);
        if (found == _nodes.end()) {
            throw std::out_of_range("The state machine has no such state");
        }
        return found->second;
    }

    void Take(const Transition& transition) {
        if (_active->state->NeedsExitTime()) {
            _pending = transition.to;
            _active->state->OnExitRequest();
        } else {
            SwitchTo(*transition.to);
        }
    }

    void OnChildMayExit() override {
        if (_pending) {
            SwitchTo(*_pending);
        }
    }

    void SwitchTo(Node& next) {
        _pending = nullptr;
        if (_active) {
            _active->state->OnExit();
        }
        _active = &next;
        next.state->Enter();
    }

    std::map<Id, Node> _nodes;
    std::optional<Id> _start;
    Node* _active = nullptr;
    Node* _pending = nullptr;
};

} // namespace Engine

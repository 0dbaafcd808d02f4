/*
 * Holds named states with their transitions and picks the transition that is due. Names are
 * resolved to indices while building, so a state must be added before a transition can refer to
 * it. The states bake their clips against one channel list, which gives them a common pose layout
 * to blend in.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

AnimatorTransition& AnimatorController::Origin::To(std::string_view state) const {
    return _transitions.emplace_back(_controller.IndexOf(state));
}

AnimatorController::AnimatorController(Clip clip) {
    State("Default", std::move(clip));
}

AnimatorState& AnimatorController::State(std::string name, Clip clip) {
    // With a single point, any parameter value selects the same clip, so it does not matter which
    // parameter is named.
    return State(std::move(name), BlendTree("", {{0, std::move(clip)}}));
}

AnimatorState& AnimatorController::State(std::string name, BlendTree tree) {
    if (std::ranges::find(_states, name, &AnimatorState::Name) != _states.end()) {
        throw std::invalid_argument("The animator controller already has a state '" + name + "'");
    }
    AnimatorState& state = _states.emplace_back(std::move(name), std::move(tree), _channels);
    // Grows in step with `_states`, because one index serves both.
    _fromState.emplace_back();
    return state;
}

AnimatorController::Origin AnimatorController::From(std::string_view state) {
    return {*this, _fromState[IndexOf(state)]};
}

AnimatorController::Origin AnimatorController::FromAny() {
    return {*this, _fromAny};
}

std::size_t AnimatorController::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(_states, state, &AnimatorState::Name);
    if (found == _states.end()) {
        throw std::invalid_argument("The animator controller has no state '" + std::string(state) + "'");
    }
    return static_cast<std::size_t>(found - _states.begin());
}

const AnimatorTransition* AnimatorController::FindDue(std::size_t state, double rounds,
                                                      const AnimatorParameters& parameters) const {
    const auto isDue = [&](const AnimatorTransition& transition) { return transition.IsDue(parameters, rounds); };

    bool held = false;
    for (const AnimatorTransition& transition : _fromAny) {
        if (isDue(transition)) {
            // Say state 2 is playing and two bool transitions are due, first to 2, then to 3. The
            // first sets `held`, so neither is returned. One that needs a trigger is returned
            // regardless.
            held = held || (transition.Destination() == state && !transition.NeedsTrigger());
            if (!held || transition.NeedsTrigger()) {
                return &transition;
            }
        }
    }
    // Being held does not stop the state's own transitions.
    const auto own = std::ranges::find_if(_fromState[state], isDue);
    return own == _fromState[state].end() ? nullptr : &*own;
}

bool AnimatorController::HasExitTimeAfter(std::size_t state, double rounds) const {
    // An exit time already reached is left out: such a transition can only be waiting for a
    // parameter, and a changed parameter wakes the animator.
    const auto isLater = [rounds](const AnimatorTransition& transition) { return transition.ExitTime() > rounds; };
    return std::ranges::any_of(_fromState[state], isLater) || std::ranges::any_of(_fromAny, isLater);
}

} // namespace Engine

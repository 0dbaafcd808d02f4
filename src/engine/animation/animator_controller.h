#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/animation/animator_transition.h"

namespace Engine {

/// The states that an animator can be in and the transitions between them. It holds nothing of any one object, so
/// any number of animators can share it. The first state is where they start:
///
///     AnimatorController door;
///     door.State("Closed", Clip());
///     door.State("Open", Clip().Turn("Leaf", Vec3{0, 90, 0}));
///     door.From("Closed").To("Open").When("Open").Fade(0.3f);
///     door.From("Open").To("Closed").Unless("Open").Fade(0.3f);
///
/// The references that the builders return are for chaining, and last until the next state or transition is added.
/// Build it whole before an animator gets it.
class AnimatorController {
public:
    /// The first half of a transition.
    class Origin {
    public:
        AnimatorTransition& To(std::string_view state) const;

    private:
        friend class AnimatorController;
        Origin(const AnimatorController& controller, std::vector<AnimatorTransition>& transitions)
            : _controller(controller), _transitions(transitions) {}

        const AnimatorController& _controller;
        std::vector<AnimatorTransition>& _transitions;
    };

    AnimatorController() = default;
    /// A controller that just plays `clip`.
    explicit AnimatorController(Clip clip);

    AnimatorState& State(std::string name, Clip clip);
    AnimatorState& State(std::string name, BlendTree tree);

    /// Transitions are tried in the order they were added, and one is taken in a frame at most.
    /// A state that has not been added yet throws `std::invalid_argument`.
    Origin From(std::string_view state);

    /// These are tried before a state's own. One on a trigger restarts a state that is already playing. One without
    /// keeps it playing, and outranks later ones without a trigger, so that two true bools do not fight.
    Origin FromAny();

    std::size_t IndexOf(std::string_view state) const;
    const AnimatorState& StateAt(std::size_t index) const { return _states.at(index); }
    const std::vector<Channel>& Channels() const { return _channels; }

    /// The transition to take out of a state whose clip has been played `rounds` times; null for none.
    const AnimatorTransition* FindDue(std::size_t state, double rounds, const AnimatorParameters& parameters) const;
    /// Whether a transition may yet become due by time alone.
    bool HasExitTimeAfter(std::size_t state, double rounds) const;

private:
    std::vector<Channel> _channels;
    std::vector<AnimatorState> _states;
    std::vector<std::vector<AnimatorTransition>> _fromState; ///< Indexed like `_states`.
    std::vector<AnimatorTransition> _fromAny;
};

} // namespace Engine

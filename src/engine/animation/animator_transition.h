#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/animator_parameters.h"

namespace Engine {

/// A way from one state of a controller to another. It is taken when all its conditions hold.
class AnimatorTransition {
public:
    explicit AnimatorTransition(std::size_t destination) : _destination(destination) {}

    /// The bool is true.
    AnimatorTransition& When(AnimatorParameter flag);
    /// The bool is false.
    AnimatorTransition& Unless(AnimatorParameter flag);
    /// The trigger is set. Taking the transition uses it up.
    AnimatorTransition& On(AnimatorParameter trigger);
    AnimatorTransition& Above(AnimatorParameter number, float limit);
    AnimatorTransition& Below(AnimatorParameter number, float limit);
    /// The state's clip has been played `rounds` times: 0.8 is four fifths of it.
    AnimatorTransition& AtEnd(float rounds = 1);
    /// Blends over `seconds` instead of switching at once.
    AnimatorTransition& Fade(float seconds);

    std::size_t Destination() const { return _destination; }
    float FadeSeconds() const { return _fadeSeconds; }
    float ExitTime() const { return _exitTime; }
    bool NeedsTrigger() const;

    bool IsDue(const AnimatorParameters& parameters, double rounds) const;
    void UseTriggers(AnimatorParameters& parameters) const;

private:
    struct Condition {
        AnimatorParameter parameter;
        float limit;
        bool above;
        bool isTrigger = false;
    };

    AnimatorTransition& Require(Condition condition);

    std::size_t _destination;
    std::vector<Condition> _conditions;
    float _exitTime = 0;
    float _fadeSeconds = 0;
};

} // namespace Engine

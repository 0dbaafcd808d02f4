/*
 * Collects a transition's conditions, exit time and fade through chained calls, and tests them
 * against an animator's parameters. Bools, triggers and numbers all become a float compared with a
 * limit, so one check serves them all. The check changes nothing; triggers are used up by a
 * separate call.
 */
#include "engine/animation/animator_transition.h"

#include <algorithm>

namespace Engine {
namespace {

// Bools and triggers are stored as 0 and 1, so either lies clearly on one side.
constexpr float kBetweenFalseAndTrue = 0.5f;

} // namespace

AnimatorTransition& AnimatorTransition::When(AnimatorParameter flag) {
    return Above(flag, kBetweenFalseAndTrue);
}

AnimatorTransition& AnimatorTransition::Unless(AnimatorParameter flag) {
    return Below(flag, kBetweenFalseAndTrue);
}

AnimatorTransition& AnimatorTransition::On(AnimatorParameter trigger) {
    // Tests the same as When. The mark is what makes UseTriggers clear the parameter.
    return Require({.parameter = trigger, .limit = kBetweenFalseAndTrue, .above = true, .isTrigger = true});
}

AnimatorTransition& AnimatorTransition::Above(AnimatorParameter number, float limit) {
    return Require({.parameter = number, .limit = limit, .above = true});
}

AnimatorTransition& AnimatorTransition::Below(AnimatorParameter number, float limit) {
    return Require({.parameter = number, .limit = limit, .above = false});
}

AnimatorTransition& AnimatorTransition::AtEnd(float rounds) {
    _exitTime = rounds;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    _fadeSeconds = seconds;
    return *this;
}

bool AnimatorTransition::NeedsTrigger() const {
    return std::ranges::any_of(_conditions, &Condition::isTrigger);
}

bool AnimatorTransition::IsDue(const AnimatorParameters& parameters, double rounds) const {
    // With no conditions, the exit time alone decides. Comparisons are strict: a number equal to
    // its limit satisfies neither Above nor Below.
    return rounds >= _exitTime && std::ranges::all_of(_conditions, [&](const Condition& condition) {
               const float value = parameters.Get(condition.parameter);
               return condition.above ? value > condition.limit : value < condition.limit;
           });
}

void AnimatorTransition::UseTriggers(AnimatorParameters& parameters) const {
    for (const Condition& condition : _conditions) {
        if (condition.isTrigger) {
            // This also drops the entry's trigger mark, which returns when the trigger is next
            // set.
            parameters.Set(condition.parameter, 0);
        }
    }
}

AnimatorTransition& AnimatorTransition::Require(Condition condition) {
    _conditions.push_back(condition);
    return *this;
}

} // namespace Engine

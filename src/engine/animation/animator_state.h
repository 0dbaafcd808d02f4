#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator_parameters.h"
#include "engine/animation/baked_clip.h"

namespace Engine {

/// Clips along the scale of a float parameter. The two nearest to its value play together and in step.
struct BlendTree {
    struct Point {
        float value;
        Clip clip;
    };

    BlendTree(AnimatorParameter parameter, std::vector<Point> points)
        : parameter(parameter), points(std::move(points)) {}

    AnimatorParameter parameter;
    std::vector<Point> points;
};

/// A state of a controller: what it plays, and how fast.
class AnimatorState {
public:
    /// What the state plays for the present value of its parameter.
    struct Mix {
        const BakedClip* main; ///< The one that weighs more, and whose events are heard.
        const BakedClip* other;
        float otherShare;

        float Length() const { return Lerp(main->Length(), other->Length(), otherShare); }
        bool IsStillAfter(double rounds) const;
        void AddTo(std::span<Vec4> pose, double rounds, float weight) const;
    };

    AnimatorState(std::string name, BlendTree tree, std::vector<Channel>& channels);

    /// Plays at the speed of a float parameter, which counts as 1 until it is set.
    AnimatorState& SpeedFrom(AnimatorParameter number);

    const std::string& Name() const { return _name; }
    /// Never below zero.
    float SpeedFor(const AnimatorParameters& parameters) const;
    Mix MixFor(const AnimatorParameters& parameters) const;

private:
    struct Point {
        float value;
        BakedClip clip;
    };

    std::string _name;
    AnimatorParameter _blendParameter;
    std::vector<Point> _points; ///< By value.
    std::optional<AnimatorParameter> _speedParameter;
};

} // namespace Engine

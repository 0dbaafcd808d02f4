/*
 * Bakes the clips of a blend tree, sorts them by value and picks the pair to play for a parameter.
 * A mix points into the state's own clips, so it must not outlive the state. Pose and stillness
 * are then worked out from the mix.
 */
#include "engine/animation/animator_state.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

bool AnimatorState::Mix::IsStillAfter(double rounds) const {
    return main->IsStillAfter(rounds) && (otherShare == 0 || other->IsStillAfter(rounds));
}

void AnimatorState::Mix::AddTo(std::span<Vec4> pose, double rounds, float weight) const {
    main->AddTo(pose, rounds, weight * (1 - otherShare));
    if (otherShare > 0) {
        other->AddTo(pose, rounds, weight * otherShare);
    }
}

AnimatorState::AnimatorState(std::string name, BlendTree tree, std::vector<Channel>& channels)
    : _name(std::move(name)), _blendParameter(tree.parameter) {
    // MixFor reads the first and last points, so there must be at least one.
    if (tree.points.empty()) {
        throw std::invalid_argument("The blend tree of the state '" + _name + "' has no clips");
    }
    for (const BlendTree::Point& point : tree.points) {
        _points.push_back({point.value, BakedClip(point.clip, channels)});
    }
    // The binary search in MixFor needs this order.
    std::ranges::sort(_points, {}, &Point::value);
}

AnimatorState& AnimatorState::SpeedFrom(AnimatorParameter number) {
    _speedParameter = number;
    return *this;
}

float AnimatorState::SpeedFor(const AnimatorParameters& parameters) const {
    return std::max(0.f, _speedParameter ? parameters.Get(*_speedParameter, 1) : 1.f);
}

AnimatorState::Mix AnimatorState::MixFor(const AnimatorParameters& parameters) const {
    const float value = parameters.Get(_blendParameter);
    const auto above = std::ranges::upper_bound(_points, value, {}, &Point::value);
    // Beyond the outermost points, or exactly on the last, one clip plays alone.
    if (above == _points.begin() || above == _points.end()) {
        const BakedClip* outermost = above == _points.begin() ? &_points.front().clip : &_points.back().clip;
        return {outermost, outermost, 0};
    }
    const auto below = above - 1;
    // `above` is strictly greater than the value and `below` is not, so the divisor is never zero,
    // even with duplicate points. With points at 2 and 6, a value of 5 gives 0.75, so the clip at
    // 6 becomes main and the other keeps 0.25.
    const float share = (value - below->value) / (above->value - below->value);
    return share < 0.5f ? Mix{&below->clip, &above->clip, share} : Mix{&above->clip, &below->clip, 1 - share};
}

} // namespace Engine

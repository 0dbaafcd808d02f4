/*
 * Finds the objects behind the channels once, remembers how they stood, and later writes blended
 * poses over that rest. The pose is filled between `BeginPose` and `ApplyPose`. Each write starts
 * from the stored rest, so nothing builds up from frame to frame.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/animation/pose_value.h"

namespace Engine {

Rig::Rig(Object& root, std::span<const Channel> channels) : _pose(channels.size()) {
    for (std::size_t index = 0; index < channels.size(); ++index) {
        const Channel& channel = channels[index];
        const Ref<Transform> found = root.GetTransform().Find(channel.path);
        if (!found) {
            Log::Warning("{}: there is no '{}' to animate", root.Path(), channel.path);
            // The channel keeps its slot in `_pose`, so the indices of the others still match.
            continue;
        }
        switch (channel.kind) {
            case Channel::Kind::Position: _positions.push_back({found, index, found->LocalPosition()}); break;
            case Channel::Kind::Rotation: _rotations.push_back({found, index, found->LocalRotation()}); break;
            case Channel::Kind::Scale: _scales.push_back({found, index, found->LocalScale()}); break;
            case Channel::Kind::Property:
                _numbers.push_back({found, index, {channel.property, channel.property.get(found->GetObject())}});
                break;
        }
    }
}

std::span<Vec4> Rig::BeginPose() {
    std::ranges::fill(_pose, Vec4(0));
    return _pose;
}

template <class T, class Apply>
void Rig::ApplyTo(const std::vector<Target<T>>& targets, Apply apply) const {
    for (const Target<T>& target : targets) {
        if (Transform* transform = target.transform.Get()) {
            apply(*transform, _pose[target.channel], target.rest);
        }
    }
}

void Rig::ApplyPose() const {
    ApplyTo(_positions, [](Transform& transform, Vec4 value, Vec3 rest) {
        transform.SetLocalPosition(PoseValue::ToPosition(value, rest));
    });
    // A weighted sum of quaternions is seldom of unit length, so `ToRotation` normalizes it before
    // combining it with the rest.
    ApplyTo(_rotations, [](Transform& transform, Vec4 value, Quat rest) {
        transform.SetLocalRotation(PoseValue::ToRotation(value, rest));
    });
    ApplyTo(_scales, [](Transform& transform, Vec4 value, Vec3 rest) {
        transform.SetLocalScale(PoseValue::ToScale(value, rest));
    });
    // A value of 10 at weight 0.25 over a rest of 2 arrives as (2.5, 0.25) and gives 2.5 + 2 *
    // 0.75 = 4.
    ApplyTo(_numbers, [](Transform& transform, Vec4 value, const Number& rest) {
        rest.property.set(transform.GetObject(), PoseValue::ToNumber(value, rest.value));
    });
}

} // namespace Engine

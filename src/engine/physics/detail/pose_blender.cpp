/*
 * Records the local poses before and after each move of a step, then shows blends of the two until
 * the next step ends. `Move` fills `_running`, `EndStep` turns it into `_finished`, and `Blend`
 * works on that alone.
 */
#include "engine/physics/detail/pose_blender.h"

namespace Engine::Detail {

template <class T>
T PoseBlender::Track<T>::Show(const T& current, const T& wanted) {
    // A foreign value becomes both ends, so later blends leave it alone. `wanted` was worked out
    // from the old ends, which is why `to` is returned then.
    if (current != shown) {
        from = to = current;
    }
    return shown = from == to ? to : wanted;
}

void PoseBlender::Move(Transform& transform, Vec3 position, Quat rotation) {
    const auto [place, isNew] = _places.try_emplace(&transform, _running.size());
    if (isNew) {
        _running.emplace_back();
    }
    Glide& glide = _running[place->second];
    // A further move in the same step keeps the first start, unless something else has moved the
    // transform in between.
    if (isNew || glide.position.to != transform.LocalPosition()) {
        glide = {
            transform, transform.Parent(), {.from = transform.LocalPosition()}, {.from = transform.LocalRotation()}};
    }
    transform.SetPositionAndRotation(position, rotation);
    glide.position.to = glide.position.shown = transform.LocalPosition();
    glide.rotation.to = glide.rotation.shown = transform.LocalRotation();
}

void PoseBlender::EndStep() {
    _finished.swap(_running);
    _running.clear();
    _places.clear();
}

void PoseBlender::Blend(float fraction) {
    const bool whole = fraction >= 1;
    for (auto& [transform, parent, position, rotation] : _finished) {
        // Local poses mean nothing under another parent, so a transform that was destroyed or
        // moved elsewhere is skipped.
        if (transform && transform->Parent() == parent) {
            transform->SetLocalPosition(position.Show(
                transform->LocalPosition(), whole ? position.to : Lerp(position.from, position.to, fraction)));
            transform->SetLocalRotation(rotation.Show(
                transform->LocalRotation(), whole ? rotation.to : Slerp(rotation.from, rotation.to, fraction)));
        }
    }
}

void PoseBlender::Restore() {
    Blend(1);
}

} // namespace Engine::Detail

#pragma once

#include <span>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/scene/object.h"

namespace Engine {

/// The objects behind a controller's channels for one animator, with their rest pose.
class Rig {
public:
    /// Takes the present pose for the rest pose. A path that leads nowhere is logged as a warning and left out.
    Rig(Object& root, std::span<const Channel> channels);

    /// Sets the pose to rest and returns it, for clips to add themselves to.
    std::span<Vec4> BeginPose();
    /// Puts the objects that still exist in that pose.
    void ApplyPose() const;

private:
    template <class T>
    struct Target {
        Ref<Transform> transform;
        std::size_t channel;
        T rest;
    };

    struct Number {
        FloatProperty property;
        float value;
    };

    template <class T, class Apply>
    void ApplyTo(const std::vector<Target<T>>& targets, Apply apply) const;

    std::vector<Target<Vec3>> _positions;
    std::vector<Target<Quat>> _rotations;
    std::vector<Target<Vec3>> _scales;
    std::vector<Target<Number>> _numbers;
    std::vector<Vec4> _pose;
};

} // namespace Engine

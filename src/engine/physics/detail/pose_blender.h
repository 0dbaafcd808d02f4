#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine::Detail {

/// Hides the physics steps from the eye: between them it puts each transform that the last step moved part of the way
/// along that move, and before the next it puts it back. Whatever the game sets in the meantime stands.
class PoseBlender {
public:
    /// Moves the transform as a part of the running step. Several moves in one step are blended as one.
    void Move(Transform& transform, Vec3 position, Quat rotation);
    /// Drops the moves of the step before.
    void EndStep();

    void Blend(float fraction);
    void Restore();

private:
    template <class T>
    struct Track {
        T from;
        T to;
        /// What the blender last saw or put in the transform. Anything else there is the game's doing.
        T shown;

        T Show(const T& current, const T& wanted);
    };
    struct Glide {
        Ref<Transform> transform;
        Ref<Transform> parent;
        Track<Vec3> position;
        Track<Quat> rotation;
    };

    std::vector<Glide> _finished;
    std::vector<Glide> _running;
    std::unordered_map<const Transform*, size_t> _places;
};

} // namespace Engine::Detail

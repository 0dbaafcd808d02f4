#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Makes the particle system on its object drop a particle each time the object has moved on by `spacing`.
class ParticleTrail final : public Component {
public:
    float spacing = 0.3f;

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    Vec3 _lastPosition = kZero;
    float _travelled = 0.0f;
};

} // namespace Engine

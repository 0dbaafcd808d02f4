#include "engine/particles/particle_trail.h"

#include <utility>

#include "engine/particles/particle_system.h"

namespace Engine {

void ParticleTrail::OnEnable() {
    _lastPosition = GetTransform().Position();
    _travelled = 0.0f;
}

void ParticleTrail::OnLateUpdate() {
    const Vec3 position = GetTransform().Position();
    _travelled += Distance(std::exchange(_lastPosition, position), position);
    if (_travelled >= spacing && spacing > 0.0f) {
        // One at most, so that being put somewhere else leaves no heap.
        _travelled = std::fmod(_travelled, spacing);
        GetComponent<ParticleSystem>()->Emit(1);
    }
}

} // namespace Engine

/*
 * Turns physics queries into enter, stay and exit signals. Both casts end in Process, which
 * compares the collider just hit with the one from the cast before. They share that memory, so a
 * line cast after a ray cast is compared with the ray's hit.
 */
#include "framework/utilities/ray_caster.h"

namespace VeskStudio {

bool RayCaster::CastRay() {
    return Process(Physics::RayCast({startTransform->Position() + offset, RayDirection()}, rayLength, layerMask));
}

bool RayCaster::CastLine() {
    return Process(Physics::LineCast(startTransform->Position(), endTransform->Position(), layerMask));
}

LayerMask RayCaster::GetLayerMask(const std::string& layerName, LayerMask existingMask) {
    const auto& layers = App::Current().Get<LayerNames>().layers;
    const auto found = layers.find(layerName);
    return found == layers.end() ? existingMask : existingMask | LayerBit(found->second);
}

Vec3 RayCaster::RayDirection() const {
    switch (direction) {
        // Leaves the switch for the return at the end, which also serves a value outside the enum.
        case Direction::Forward: break;
        case Direction::Backward: return -startTransform->Forward();
        case Direction::Up: return startTransform->Up();
        case Direction::Down: return -startTransform->Up();
    }
    return startTransform->Forward();
}

bool RayCaster::Process(const std::optional<RayHit>& hit) {
    const Ref<Collider> current = hit ? hit->collider : nullptr;
    // Stored before any signal goes out, so a handler that casts again compares with this hit.
    // Going from A to B raises the exit of A, then the enter of B; going from A to nothing raises
    // only the exit.
    const Ref<Collider> previous = std::exchange(_previousCollider, current);
    if (previous && previous != current) {
        onRayExit.Raise(previous);
    }
    if (current) {
        (previous == current ? onRayStay : onRayEnter).Raise(current);
    }
    return hit.has_value();
}

} // namespace VeskStudio

/*
 * Turns the object in the late update, then cuts the turn down to the locked axis, and last shows
 * or hides the mesh by distance.
 */
#include "framework/utilities/target_looker.h"

#include "engine/camera/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "framework/extensions/transform_extensions.h"

namespace VeskStudio {

void TargetLooker::OnStart() {
    // The camera is looked up once, so a later change of main camera is not followed.
    if (!target) {
        target = Camera::Main()->GetTransform();
    }
}

void TargetLooker::OnLateUpdate() {
    if (!target) {
        return;
    }
    Transform& own = GetTransform();
    TransformExtensions::LookAwayFrom(own, *target);
    // Multiplying by an axis zeroes the other two angles: with only lockY set, (10, 30, 5) becomes
    // (0, 30, 0).
    for (const auto& [isLocked, axis] : {std::pair(lockX, kRight), {lockY, kUp}, {lockZ, kForward}}) {
        if (isLocked) {
            own.SetEulerAngles(own.EulerAngles() * axis);
        }
    }
    if (hideRendererWhenClose) {
        const bool isFar = Distance(own.Position(), target->Position()) > closingDistance;
        GetComponentInChildren<MeshRenderer>()->SetEnabled(isFar);
    }
}

} // namespace VeskStudio

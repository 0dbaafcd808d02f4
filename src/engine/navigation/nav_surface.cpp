/*
 * Collects the volumes of the scenery colliders under its object, bakes them into a mesh and gives
 * that to the current Crowd, from which it withdraws it when disabled.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/detail/crowd.h"
#include "engine/navigation/detail/nav_mesh_baker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Engine {

void NavSurface::Bake() {
    std::vector<Volume> volumes;
    for (const auto& collider :
         GetObject().GetComponentsInChildren<Collider>(includeInactive ? Inactive::Include : Inactive::Skip)) {
        // Triggers stop nobody and rigid bodies can move, so neither has a place in a fixed mesh.
        const bool isScenery = !collider->IsTrigger() && !collider->GetComponentInParent<RigidBody>();
        const bool counts =
            (includeInactive || collider->IsEnabled()) && (layers & LayerBit(collider->GetObject().layer)) != 0;
        if (const Volume volume = collider->WorldVolume(); isScenery && counts && !volume.IsVoid()) {
            volumes.push_back(volume);
        }
    }
    // The bake runs before SetMesh is called, so when it throws, the Crowd has not been given
    // anything new.
    Detail::Crowd::Current().SetMesh(*this, Detail::BakeNavMesh(volumes, GetTransform().Position().y, settings));
}

void NavSurface::OnDisable() {
    Detail::Crowd::Current().SetMesh(*this, nullptr);
}

} // namespace Engine

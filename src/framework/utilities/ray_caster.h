#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// The names that an app gives its layers: `app.Get<LayerNames>().layers["Ground"] = 6`.
struct LayerNames {
    std::map<std::string, int> layers{{"Default", 0}};
};

/// Casts on request, and tells when what it hits changes from one cast to the next.
class RayCaster final : public Component {
public:
    /// An axis of `startTransform`.
    enum class Direction { Forward, Backward, Up, Down };

    Direction direction = Direction::Forward;
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    /// Moves the start of a ray, along the world's axes.
    Vec3 offset = kZero;
    float rayLength = 0;
    LayerMask layerMask = 0;

    Signal<Ref<Collider>> onRayEnter;
    Signal<Ref<Collider>> onRayStay;
    Signal<Ref<Collider>> onRayExit;

    /// Both say whether something was hit.
    bool CastRay();
    bool CastLine();

    /// `existingMask` with the named layer added. A name that no layer has adds nothing.
    static LayerMask GetLayerMask(const std::string& layerName, LayerMask existingMask = 0);

private:
    Vec3 RayDirection() const;
    bool Process(const std::optional<RayHit>& hit);

    Ref<Collider> _previousCollider;
};

} // namespace VeskStudio

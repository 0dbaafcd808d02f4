#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/physics/collider.h"

namespace Engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The running app's world of colliders and bodies.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest collider on `layers` that the line enters, triggers included, where they all stand at this moment.
/// A collider in which the line starts is not hit.
std::optional<RayHit> LineCast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers);
/// The same for the first `length` units of a ray.
std::optional<RayHit> RayCast(const Ray& ray, float length, LayerMask layers = kAllLayers);

} // namespace Physics

} // namespace Engine

#include "engine/physics/physics.h"

#include "engine/physics/detail/physics_world.h"

namespace Engine::Physics {
namespace {

/// Stands in for an endless ray; over a much longer line, floats are too coarse to place the hit.
constexpr float kLongestRay = 5000;

} // namespace

std::optional<RayHit> LineCast(Vec3 from, Vec3 to, LayerMask layers) {
    return Detail::PhysicsWorld::Current().LineCast(from, to, layers);
}

std::optional<RayHit> RayCast(const Ray& ray, float length, LayerMask layers) {
    return LineCast(ray.origin, ray.At(Clamp(length, 0.f, kLongestRay)), layers);
}

} // namespace Engine::Physics

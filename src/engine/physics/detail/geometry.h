#pragma once

#include <optional>
#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/volume.h"

namespace Engine::Detail {

/// Bullet's shape for the form of a volume. Cheap enough to make for a single test.
class Convex {
public:
    explicit Convex(const Volume& volume);
    Convex(const Convex&) = delete;
    Convex& operator=(const Convex&) = delete;

    btConvexShape* Get() const { return _shape; }

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> _storage;
    btConvexShape* _shape = nullptr;
};

/// Where a segment enters a volume.
struct Crossing {
    Vec3 point;
    Vec3 normal;
};

/// The shortest move that takes `mover` out of `obstacle`; nothing when they are apart.
std::optional<Vec3> Penetration(const Volume& mover, const Volume& obstacle);

bool Overlap(const Volume& a, const Volume& b);

/// Nothing when the segment misses the volume or starts inside it.
std::optional<Crossing> Cross(Vec3 from, Vec3 to, const Volume& volume);

} // namespace Engine::Detail

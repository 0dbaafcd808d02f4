/*
 * Answers how deep two volumes overlap, whether they overlap at all, and where a segment enters
 * one. Each query builds its Bullet shapes on the stack and passes the poses beside them, so
 * nothing is kept between calls. `Overlap` and `Cross` try the plain arithmetic of `Contains`
 * before they turn to Bullet.
 */
#include "engine/physics/detail/geometry.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/bullet_math.h"

namespace Engine::Detail {
namespace {

constexpr float kThinnest = 1e-3f;
/// Bullet rounds the edges of a box by its margin.
constexpr float kBoxMargin = 0.004f;

btTransform PoseOf(const Volume& volume) {
    return ToBullet(volume.center, volume.rotation);
}

bool Contains(const Volume& volume, Vec3 point) {
    Vec3 local = glm::abs(Inverse(volume.rotation) * (point - volume.center));
    if (volume.kind == Volume::Kind::Box) {
        return glm::all(glm::lessThanEqual(local, volume.halfSize));
    }
    // Taking off half the straight part folds the point onto the cap's sphere. With radius 0.5 and
    // half height 1, a height of 1.2 becomes 0.7, which is outside, and 1.0 becomes 0.5, which
    // still counts as inside.
    local.y = std::max(0.0f, local.y - (volume.halfSize.y - volume.halfSize.x));
    return glm::length(local) <= volume.halfSize.x;
}

} // namespace

Convex::Convex(const Volume& volume) {
    const Vec3 half = glm::max(volume.halfSize, Vec3(kThinnest));
    switch (volume.kind) {
        case Volume::Kind::Box:
            _shape = &_storage.emplace<btBoxShape>(ToBullet(half));
            // Bullet has already cut the margin of a small box to a tenth of its smallest half
            // extent, so this may only lower it: a half extent of 0.01 keeps 0.001.
            _shape->setMargin(std::min(_shape->getMargin(), kBoxMargin));
            break;
        case Volume::Kind::Sphere: _shape = &_storage.emplace<btSphereShape>(half.x); break;
        // Bullet wants the distance between the cap centres, not the full height: radius 0.5 and
        // half height 1 give 1.
        case Volume::Kind::Capsule: _shape = &_storage.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x)); break;
    }
}

std::optional<Vec3> Penetration(const Volume& mover, const Volume& obstacle) {
    const Convex a(mover);
    const Convex b(obstacle);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(a.Get(), b.Get(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = PoseOf(mover);
    input.m_transformB = PoseOf(obstacle);
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // Volumes that merely touch, at distance zero, count as apart.
    if (!closest.m_hasResult || closest.m_distance >= 0) {
        return std::nullopt;
    }
    // The normal points from the obstacle to the mover and the distance is negative in an overlap,
    // so -0.1 with an upward normal moves the mover up by 0.1.
    return FromBullet(closest.m_normalOnBInWorld * -closest.m_distance);
}

bool Overlap(const Volume& a, const Volume& b) {
    if (Contains(a, b.center) || Contains(b, a.center)) {
        return true;
    }
    // This measures between the shapes without their margins, and spares the costly search for a depth.
    const Convex first(a);
    const Convex second(b);
    btGjkEpaSolver2::sResults gap{};
    // Failure means that the shapes meet even without their margins.
    if (!btGjkEpaSolver2::Distance(first.Get(), PoseOf(a), second.Get(), PoseOf(b), ToBullet(b.center - a.center),
                                   gap)) {
        return true;
    }
    // A sphere's margin is its whole radius, so two spheres of radius 0.5 with centres 0.8 apart
    // overlap, since 0.8 is less than 1.
    return gap.distance < first.Get()->getMargin() + second.Get()->getMargin();
}

std::optional<Crossing> Cross(Vec3 from, Vec3 to, const Volume& volume) {
    if (Contains(volume, from)) {
        return std::nullopt;
    }
    const Convex convex(volume);
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    const btTransform start(btMatrix3x3::getIdentity(), ToBullet(from));
    const btTransform end(btMatrix3x3::getIdentity(), ToBullet(to));
    btCollisionWorld::rayTestSingle(start, end, &object, convex.Get(), PoseOf(volume), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    return Crossing{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

} // namespace Engine::Detail

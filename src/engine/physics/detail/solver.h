#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/geometry.h"

namespace Engine::Detail {

class Body;
struct Shape;

/// Bullet's world, kept as small as can be: it holds the bodies in motion and, step by step, copies of the obstacles
/// near them. Whatever rests costs it nothing.
class Solver {
public:
    Solver();
    ~Solver();

    /// Does nothing for a body that is in already; nor does `Remove` for one that is out.
    void Add(Body& body);
    void Remove(Body& body);

    /// Makes the shape an obstacle for the coming step.
    void Lend(const Shape& shape);
    /// Must be called before a shape that may have been lent ends.
    void Withdraw(const Shape& shape);

    void Step(float seconds, std::span<const std::unique_ptr<btTypedConstraint>> constraints);

private:
    struct Obstacle {
        explicit Obstacle(const Shape& shape);

        Volume form;
        Convex convex;
        btRigidBody rigid;
        bool needed = true;
    };

    /// Lets the world's own rules decide which of Bullet's objects collide.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    PairFilter _pairFilter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _impulses;
    std::map<uint64_t, Obstacle> _obstacles;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_impulses, &_configuration};
};

} // namespace Engine::Detail

/*
 * Keeps a Bullet world that holds the moving bodies and, as kinematic obstacles, the shapes around
 * them. Bodies stay until removed, whereas an obstacle has to be lent again before each step or
 * `Step` discards it. Constraints are in the world only while a step runs.
 */
#include "engine/physics/detail/solver.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/shape.h"

namespace Engine::Detail {
namespace {

/// Bullet's pools are made whole at once, and it turns to the heap when they run out.
constexpr int kPooledContacts = 256;
constexpr int kIterations = 12;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

} // namespace

// The rigid body points to the `convex` beside it, so an obstacle must not be moved in memory.
Solver::Obstacle::Obstacle(const Shape& shape) : form(shape.volume), convex(form), rigid(0, nullptr, convex.Get()) {
    // As a kinematic object it gets its velocity from the way it moves, and hands that on to what it pushes.
    rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setCenterOfMassTransform(ToBullet(form.center, form.rotation));
    // Makes the previous pose equal to the present one. Otherwise Bullet would see a jump from the
    // origin and give the obstacle a huge speed in its first step.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.setUserPointer(const_cast<Shape*>(&shape));
    // Bullet multiplies the two parties' values, so those of the body decide.
    rigid.setFriction(1);
    rigid.setRestitution(1);
}

bool Solver::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
    // Neither of two obstacles can be pushed, so their contact would be wasted work.
    if (a->isKinematicObject() && b->isKinematicObject()) {
        return false;
    }
    const auto* shapeA = static_cast<const Shape*>(a->getUserPointer());
    const auto* shapeB = static_cast<const Shape*>(b->getUserPointer());
    // User pointers are read as shapes, so each object in the world must carry a `Shape` or null;
    // null collides with nothing.
    return shapeA != nullptr && shapeB != nullptr && Blocks(*shapeA, *shapeB);
}

Solver::Solver() : _configuration(SmallPools()) {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_pairFilter);
    // Gravity is applied by each body in `BeginStep`, so the world must add none.
    _world.setGravity({0, 0, 0});
    _world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    _world.getSolverInfo().m_numIterations = kIterations;
    // Being pushed out of something, however slightly, must not leave a body with speed.
    _world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

Solver::~Solver() = default;

void Solver::Add(Body& body) {
    // The check lets callers add a body at every step without entering it twice.
    if (!body.Rigid().isInWorld()) {
        _world.addRigidBody(&body.Rigid());
    }
}

void Solver::Remove(Body& body) {
    if (body.Rigid().isInWorld()) {
        _world.removeRigidBody(&body.Rigid());
    }
}

void Solver::Lend(const Shape& shape) {
    if (const auto lent = _obstacles.find(shape.serial); lent != _obstacles.end()) {
        // With the same form only the pose is set and the previous one kept, so Bullet derives the
        // speed: 0.1 in a step of 0.02 makes 5. A new form needs a new convex and hence a new
        // obstacle.
        if (Obstacle& obstacle = lent->second; obstacle.form.HasFormOf(shape.volume)) {
            obstacle.rigid.setWorldTransform(ToBullet(shape.volume.center, shape.volume.rotation));
            obstacle.needed = true;
            return;
        }
        Withdraw(shape);
    }
    _world.addCollisionObject(&_obstacles.try_emplace(shape.serial, shape).first->second.rigid);
}

void Solver::Withdraw(const Shape& shape) {
    if (const auto lent = _obstacles.find(shape.serial); lent != _obstacles.end()) {
        // The object has to leave the world before it is destroyed, or Bullet would keep a
        // dangling pointer.
        _world.removeCollisionObject(&lent->second.rigid);
        _obstacles.erase(lent);
    }
}

void Solver::Step(float seconds, std::span<const std::unique_ptr<btTypedConstraint>> constraints) {
    for (auto lent = _obstacles.begin(); lent != _obstacles.end();) {
        // Reading the flag also clears it, so an obstacle survives this step but needs another
        // `Lend` to survive the next.
        if (std::exchange(lent->second.needed, false)) {
            ++lent;
        } else {
            _world.removeCollisionObject(&lent->second.rigid);
            lent = _obstacles.erase(lent);
        }
    }
    if (_world.getNumCollisionObjects() == 0) {
        return;
    }
    for (const auto& constraint : constraints) {
        _world.addConstraint(constraint.get());
    }
    // With no substeps allowed, Bullet advances once by exactly `seconds` and carries no remainder
    // over.
    _world.stepSimulation(seconds, 0);
    // The caller owns the constraints and destroys them after the step, so none may stay behind in
    // the world.
    for (const auto& constraint : constraints) {
        _world.removeConstraint(constraint.get());
    }
}

} // namespace Engine::Detail

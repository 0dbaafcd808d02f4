#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/geometry.h"
#include "engine/physics/detail/shape.h"
#include "engine/physics/rigid_body.h"

namespace Engine::Detail {

/// Bullet's side of a `RigidBody`: carries its pose between the transform and the solver, and knows when it rests.
class Body {
public:
    explicit Body(RigidBody& owner);

    RigidBody& Owner() const { return _owner; }
    btRigidBody& Rigid() { return _rigid; }
    bool IsDynamic() const { return !_owner.IsKinematic(); }
    bool IsResting() const;
    void Wake() { _stillTime = 0; }
    /// Starts over where its transform stands, as if it had always been there.
    void Appear() { _placed = false; }
    /// Starts over without speed.
    void Reset();

    void Attach(Shape& shape);
    void Detach(Shape& shape);
    const std::vector<Shape*>& Shapes() const { return _shapes; }

    /// Ties it, for the coming step, to another body or to the world.
    void Hang(const Body* from, float massRatio);
    bool HangsFrom(const Body* other) const { return other != nullptr && _hangsFrom == other; }

    /// Takes over whatever the game has done to the transform since the last step.
    void ReadTransform();
    /// Whether its solid colliders differ from what `Remould` last saw.
    bool IsOutOfShape() const;
    /// Must not be called while it is in the solver.
    void Remould();
    /// Applies the owner's settings, gravity and drag.
    void BeginStep();
    void EndStep();

    /// A point of the object's space, as the solver sees it.
    Vec3 FromCenterOfMass(Vec3 local) const;
    /// One for each world axis along which it may move, else zero.
    Vec3 Freedom() const;
    /// The pose that the solver has given the object.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Notes that the transform is now as this body wants it.
    void Synchronized();

    /// Whether the world has it on its list for the next step.
    bool listed = false;

private:
    /// The solid shape's volume relative to the object, in world units.
    Volume PartFor(const Shape& shape) const;
    void PlaceRigid();

    RigidBody& _owner;
    std::vector<Shape*> _shapes;

    std::vector<Volume> _parts;
    std::vector<std::unique_ptr<Convex>> _convexes;
    std::unique_ptr<btCompoundShape> _compound;
    btEmptyShape _nothing;
    btRigidBody _rigid;
    Vec3 _centerOfMass;
    Vec3 _unitInertia = kOne;

    /// The transform as it was last read or written.
    Vec3 _position;
    Quat _rotation;
    Vec3 _localPosition;
    Quat _localRotation;
    bool _placed = false;
    float _stillTime = 0;

    bool _hanging = false;
    const Body* _hangsFrom = nullptr;
    float _massFactor = 1;
};

/// Whether two solid shapes keep each other out.
bool Blocks(const Shape& a, const Shape& b);

} // namespace Engine::Detail

/*
 * Keeps a Bullet rigid body in step with the object of its RigidBody. ReadTransform takes over
 * moves made from outside, Remould rebuilds the collision shape from the solid shapes, BeginStep
 * loads the owner's settings and applies gravity and drag, and EndStep judges whether the body
 * rests. Bullet places a body by its center of mass, so that offset is added on the way in and
 * taken off on the way out. The stored position and rotation are those last synchronized, and
 * moves are measured against them.
 */
#include "engine/physics/detail/body.h"

#include <algorithm>

#include <LinearMath/btTransformUtil.h>

#include "engine/core/time.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/physics.h"

namespace Engine::Detail {
namespace {

constexpr float kStep = Time::kPhysicsStep;
/// A body rests once it has stayed under both speeds for this long.
constexpr float kRestTime = 0.3f;
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSpin = 0.2f;
/// What has fallen this far below the world is given up on.
constexpr float kAbyss = -500;
/// A hanging body whose parent jumps further than this in one step is taken along.
constexpr float kLongestTug = 1.5f;
// Bullet takes a mass of 0 for a body that cannot move, so a dynamic one must stay above it.
constexpr float kLightest = 1e-7f;
/// Parts that differ by less than these have only picked up rounding errors.
constexpr float kPartShift = 1e-3f;
constexpr float kPartAlignment = 0.99999f;

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so the limit allows about half a degree.
bool IsAligned(Quat a, Quat b) {
    return std::abs(glm::dot(a, b)) > kPartAlignment;
}

// `x` is the flag for the x axis, and those for y and z must be the next two bits. Dividing by it
// moves the three down to the lowest bits: with x and z frozen these are 5, which gives (0, 1, 0).
// A factor of 0 stops that axis.
Vec3 FreeAxes(RigidBodyConstraints constraints, RigidBodyConstraints x) {
    const int frozen = static_cast<int>(constraints) / static_cast<int>(x);
    return {frozen & 1 ? 0 : 1, frozen & 2 ? 0 : 1, frozen & 4 ? 0 : 1};
}

} // namespace

Body::Body(RigidBody& owner) : _owner(owner), _rigid(1, nullptr, &_nothing) {
    // The solver holds only bodies in motion, so its own way of resting is not wanted.
    _rigid.setActivationState(DISABLE_DEACTIVATION);
    // BeginStep adds gravity itself, as each owner's `useGravity` says.
    _rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

bool Body::IsResting() const {
    return _stillTime >= kRestTime;
}

void Body::Reset() {
    Appear();
    _rigid.setLinearVelocity({0, 0, 0});
    _rigid.setAngularVelocity({0, 0, 0});
}

void Body::Attach(Shape& shape) {
    shape.body = this;
    // Sorted, so that the order of the parts does not depend on the order of attaching.
    // IsOutOfShape compares shapes and parts pairwise and relies on it.
    _shapes.insert(std::lower_bound(_shapes.begin(), _shapes.end(), &shape, BySerial()), &shape);
}

void Body::Detach(Shape& shape) {
    shape.body = nullptr;
    std::erase(_shapes, &shape);
    // It may point to the shape that leaves. With null, IsOutOfShape finds a mismatch at the first
    // solid shape that is left.
    _rigid.setUserPointer(nullptr);
}

// Holds for one step, as EndStep clears it, and must come before ReadTransform, which asks whether
// the body hangs. Factors multiply along a chain, so the upper body has to be hung first: with a
// ratio of 0.5, the first link below a dynamic body gets 0.5 and the next 0.25.
void Body::Hang(const Body* from, float massRatio) {
    _hanging = true;
    _hangsFrom = from;
    // Bullet's joints cannot scale masses, but along a chain it comes to the same to scale the bodies themselves.
    _massFactor = from != nullptr && from->IsDynamic() ? from->_massFactor * massRatio : 1;
}

void Body::ReadTransform() {
    const Transform& transform = _owner.GetTransform();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const bool moved = position != _position || rotation != _rotation;

    if (!IsDynamic()) {
        _rigid.setMassProps(0, {0, 0, 0});
        _rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        _rigid.updateInertiaTensor();
        // Joints must see it at the start of its move, with the speed that takes it to the end.
        const bool jumped = !_placed || Distance(position, _position) > kLongestTug;
        const btTransform to = ToBullet(position + rotation * _centerOfMass, rotation);
        // A jump starts where it ends, which makes the speed zero, so that being put elsewhere
        // does not fling what the body touches.
        const btTransform from = jumped ? to : ToBullet(_position + _rotation * _centerOfMass, _rotation);
        btVector3 velocity(0, 0, 0);
        btVector3 spin(0, 0, 0);
        if (moved) {
            btTransformUtil::calculateVelocity(from, to, kStep, velocity, spin);
        }
        _rigid.setWorldTransform(from);
        _rigid.setLinearVelocity(velocity);
        _rigid.setAngularVelocity(spin);
        // A body moved only by its transform rests as soon as it stays put, without waiting out
        // the rest time.
        _stillTime = moved ? 0 : kRestTime;
        Synchronized();
        return;
    }

    // An unchanged local pose means that only a parent has moved. A hanging body is then left
    // where it was, for its joint to pull along.
    const bool onlyCarried = transform.LocalPosition() == _localPosition && transform.LocalRotation() == _localRotation;
    const bool staysBehind = _hanging && onlyCarried && Distance(position, _position) < kLongestTug;
    if (!_placed || (moved && !staysBehind)) {
        // Must come first, since PlaceRigid reads the position and rotation that it stores.
        Synchronized();
        PlaceRigid();
        Wake();
    }
}

Volume Body::PartFor(const Shape& shape) const {
    const Transform& transform = _owner.GetTransform();
    const Quat toLocal = Inverse(transform.Rotation());
    // The volume is already at world scale, so only the owner's position and rotation are taken
    // off. A new scale therefore shows up as a new form.
    Volume part = shape.volume;
    part.center = toLocal * (part.center - transform.Position());
    part.rotation = toLocal * part.rotation;
    return part;
}

bool Body::IsOutOfShape() const {
    size_t count = 0;
    for (const Shape* shape : _shapes) {
        if (!shape->IsSolid()) {
            continue;
        }
        // The first part must also come from the same shape, because the user pointer names it.
        // For later ones an equal volume is enough.
        if (count == _parts.size() || (count == 0 && _rigid.getUserPointer() != shape)) {
            return true;
        }
        const Volume now = PartFor(*shape);
        const Volume& then = _parts[count++];
        if (!now.HasFormOf(then) || Distance(now.center, then.center) > kPartShift ||
            !IsAligned(now.rotation, then.rotation)) {
            return true;
        }
    }
    return count != _parts.size();
}

void Body::Remould() {
    _parts.clear();
    // The compound goes before the convexes that it points to. Bullet's body still refers to the
    // old shape until setCollisionShape below, so nothing in between may use it.
    _compound.reset();
    _convexes.clear();
    _rigid.setUserPointer(nullptr);
    _centerOfMass = kZero;
    for (Shape* shape : _shapes) {
        if (shape->IsSolid()) {
            if (_parts.empty()) {
                _rigid.setUserPointer(shape);
            }
            _parts.push_back(PartFor(*shape));
            _convexes.push_back(std::make_unique<Convex>(_parts.back()));
            // A running mean in which each part counts the same, whatever its size: centers at 0,
            // 3 and 6 give 0, then 1.5, then 3.
            _centerOfMass += (_parts.back().center - _centerOfMass) / static_cast<float>(_parts.size());
        }
    }

    btCollisionShape* whole = &_nothing;
    // A single part without a rotation of its own has its center at the center of mass and can
    // serve directly. Anything else needs a compound to hold the offsets and rotations.
    if (_parts.size() == 1 && IsAligned(_parts[0].rotation, kNoRotation)) {
        whole = _convexes[0]->Get();
        // A fast body is swept as a ball that fits inside it, so that it cannot skip through a thin floor.
        _rigid.setCcdMotionThreshold(_parts[0].InnerRadius());
        _rigid.setCcdSweptSphereRadius(_parts[0].InnerRadius() / 2);
    } else if (!_parts.empty()) {
        _compound = std::make_unique<btCompoundShape>(false);
        for (size_t i = 0; i < _parts.size(); ++i) {
            _compound->addChildShape(ToBullet(_parts[i].center - _centerOfMass, _parts[i].rotation),
                                     _convexes[i]->Get());
        }
        whole = _compound.get();
    }
    _rigid.setCollisionShape(whole);

    // Worked out for a mass of 1, which BeginStep multiplies by the real mass. Without solid parts
    // it stays at 1, because Bullet takes 0 to mean that a body cannot turn.
    btVector3 inertia(1, 1, 1);
    if (!_parts.empty()) {
        whole->calculateLocalInertia(1, inertia);
    }
    _unitInertia = FromBullet(inertia);
    // The center of mass may have shifted, so the rigid body is placed anew to leave the object
    // where it is.
    PlaceRigid();
}

void Body::BeginStep() {
    const float mass = std::max(_owner.mass * _massFactor, kLightest);
    const Vec3 turning = FreeAxes(_owner.constraints, RigidBodyConstraints::FreezeRotationX);
    // Clears the kinematic flag that ReadTransform sets while a body is not dynamic.
    _rigid.setCollisionFlags(0);
    _rigid.setLinearFactor(ToBullet(Freedom()));
    _rigid.setAngularFactor(ToBullet(turning));
    _rigid.setMassProps(mass, ToBullet(_unitInertia * mass));
    _rigid.updateInertiaTensor();
    _rigid.setFriction(_owner.friction);
    _rigid.setRestitution(_owner.bounciness);

    const Vec3 velocity =
        FromBullet(_rigid.getLinearVelocity()) + (_owner.useGravity ? Physics::kGravity * kStep : kZero);
    const Vec3 spin = ClampLength(FromBullet(_rigid.getAngularVelocity()), _owner.maxAngularVelocity);
    // Dividing slows the body but cannot turn it back, however strong the drag: when drag times
    // step is 4, a fifth of the speed is left. The factor for frozen axes also removes the gravity
    // just added.
    _rigid.setLinearVelocity(ToBullet(velocity * Freedom() / (1 + _owner.drag * kStep)));
    _rigid.setAngularVelocity(ToBullet(spin * turning / (1 + _owner.angularDrag * kStep)));
}

void Body::EndStep() {
    // The distance is checked as well as the speeds, since a body can be shifted without having a
    // speed.
    const bool still = _rigid.getLinearVelocity().length() < kRestSpeed &&
                       _rigid.getAngularVelocity().length() < kRestSpin &&
                       Distance(Position(), _position) < kRestSpeed * kStep;
    // One restless step starts the count again. A hanging body gathers no rest time, while one
    // below the abyss does so even as it falls.
    _stillTime = (still && !_hanging) || _position.y < kAbyss ? _stillTime + kStep : 0;
    if (IsResting()) {
        _rigid.setLinearVelocity({0, 0, 0});
        _rigid.setAngularVelocity({0, 0, 0});
    }
    _hanging = false;
    _hangsFrom = nullptr;
    _massFactor = 1;
}

Vec3 Body::FromCenterOfMass(Vec3 local) const {
    // The rigid body shares the owner's axes, so only the scale and the offset need to be applied.
    return local * _owner.GetTransform().WorldScale() - _centerOfMass;
}

Vec3 Body::Freedom() const {
    return FreeAxes(_owner.constraints, RigidBodyConstraints::FreezePositionX);
}

Vec3 Body::Position() const {
    return FromBullet(_rigid.getWorldTransform() * ToBullet(-_centerOfMass));
}

Quat Body::Rotation() const {
    const bool frozen = FreeAxes(_owner.constraints, RigidBodyConstraints::FreezeRotationX) == kZero;
    // With all turning frozen, the stored rotation is returned as it is and picks up no rounding
    // errors on the way through Bullet.
    return frozen ? _rotation : glm::normalize(FromBullet(_rigid.getOrientation()));
}

void Body::Synchronized() {
    const Transform& transform = _owner.GetTransform();
    _position = transform.Position();
    _rotation = transform.Rotation();
    _localPosition = transform.LocalPosition();
    _localRotation = transform.LocalRotation();
    _placed = true;
}

void Body::PlaceRigid() {
    // Cleared first, because Bullet would keep a kinematic body's old place as the start of its
    // interpolation.
    _rigid.setCollisionFlags(0);
    _rigid.setCenterOfMassTransform(ToBullet(_position + _rotation * _centerOfMass, _rotation));
}

bool Blocks(const Shape& a, const Shape& b) {
    if (!a.filter.Meets(b.filter)) {
        return false;
    }
    if (a.body == nullptr || b.body == nullptr) {
        return true;
    }
    const Transform& first = a.body->Owner().GetTransform();
    const Transform& second = b.body->Owner().GetTransform();
    // Bodies joined to each other, or with one object inside the other, may overlap without being
    // pushed apart. Both directions are asked, as either can be the upper one.
    return !a.body->HangsFrom(b.body) && !b.body->HangsFrom(a.body) && !first.IsWithin(second) &&
           !second.IsWithin(first);
}

} // namespace Engine::Detail

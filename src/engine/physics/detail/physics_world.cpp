/*
 * Runs the physics step and answers slides and line casts from the same index of shapes. Changed
 * shapes are refreshed first, then joints are linked, moving bodies are read, solved and written
 * back, and triggers are tested last. The queries refresh the shapes too, so they see changes made
 * since the last step. The `stale` and `listed` flags mirror membership in `_staleShapes` and
 * `_listed`, so flag and list must change together.
 */
#include "engine/physics/detail/physics_world.h"

#include <algorithm>

#include "engine/physics/detail/slide.h"

namespace Engine::Detail {
namespace {

/// Shapes closer than this may be about to touch.
constexpr float kContactMargin = 0.05f;
/// A dynamic body that moves less than this in a step lets the resting ones around it lie, or a heap would never rest.
constexpr float kDisturbingMove = 0.3f * Time::kPhysicsStep;
// Caps how far ahead a fast body wakes others, or a long jump would wake everything around its
// goal: a move of 3 widens the search by only 0.5.
constexpr float kWidestDisturbance = 0.5f;

// A root has depth 0 and a parent less than its children, which the sort in `WriteBodies` relies
// on.
int DepthOf(const Body* body) {
    int depth = 0;
    for (auto at = body->Owner().GetTransform().Parent(); at; at = at->Parent()) {
        ++depth;
    }
    return depth;
}

bool IsDynamic(const Shape& shape) {
    return shape.body != nullptr && shape.body->IsDynamic();
}

} // namespace

// The callbacks hold `this`, so the world must stay in place for as long as the app may call them.
PhysicsWorld::PhysicsWorld(App& app) : _clock(app.Clock()) {
    app.On(Phase::Start, [this] { _blender.Restore(); });
    app.On(Phase::Physics, [this] { Step(); });
    app.On(Phase::AfterPhysics, [this] { _blender.Blend(Time::PhysicsStepFraction()); });
}

std::unique_ptr<Shape> PhysicsWorld::AddShape(Collider& collider) {
    auto shape = std::make_unique<Shape>(Shape{collider, _shapesMade++});
    MarkStale(*shape);
    return shape;
}

// Does not check whether the shape is listed already; a second entry merely repeats the refresh.
void PhysicsWorld::MarkStale(Shape& shape) {
    shape.stale = true;
    _staleShapes.push_back(&shape);
}

void PhysicsWorld::Remove(Shape& shape) {
    if (shape.stale) {
        std::erase(_staleShapes, &shape);
    }
    // Neighbours must be woken while the shape is still in the index: without a leaf it is not
    // solid, and `WakeAround` would do nothing.
    WakeAround(shape, kContactMargin);
    Regroup(shape, nullptr);
    _solver.Withdraw(shape);
    _triggers.Remove(shape);
    _index.Remove(shape);
}

void PhysicsWorld::Examine(Body& body) {
    if (!std::exchange(body.listed, true)) {
        _listed.push_back(&body);
    }
}

void PhysicsWorld::Wake(Body& body) {
    body.Wake();
    Examine(body);
}

// The shapes stay in the index without a body, and their trigger pairs are tested again.
// `_simulated` needs no clearing here, as `Step` fills and empties it itself.
void PhysicsWorld::Remove(Body& body) {
    while (!body.Shapes().empty()) {
        _triggers.MarkUntested(*body.Shapes().back());
        body.Detach(*body.Shapes().back());
    }
    _solver.Remove(body);
    if (std::exchange(body.listed, false)) {
        std::erase(_listed, &body);
    }
}

void PhysicsWorld::Move(Body& body, Vec3 position, Quat rotation) {
    Transform& transform = body.Owner().GetTransform();
    // Only moves made within a step are blended; one from outside takes effect at once and is not
    // smeared over the following frames.
    if (_clock.inPhysicsStep && body.Owner().interpolate) {
        _blender.Move(transform, position, rotation);
    } else {
        transform.SetPositionAndRotation(position, rotation);
    }
}

Vec3 PhysicsWorld::Slide(Body& body, Vec3 target) {
    RefreshShapes();
    const Vec3 start = body.Owner().GetTransform().Position();
    // Drops the part along frozen axes: a way of (3, 2, 0) with freedom (1, 0, 1) becomes (3, 0,
    // 0).
    const Vec3 offset = (target - start) * body.Freedom();
    std::vector<Volume> movers;
    std::vector<Volume> obstacles;
    for (const Shape* shape : body.Shapes()) {
        if (!shape->IsSolid()) {
            continue;
        }
        movers.push_back(shape->volume);
        // The list belongs to the index and is overwritten by the next search, so no loop over it
        // may search again.
        for (const Shape* other : _index.Near(*shape, Length(offset) + kContactMargin, ShapeIndex::Wanted::Solids)) {
            if (!IsDynamic(*other) && Blocks(*shape, *other)) {
                obstacles.push_back(other->volume);
            }
        }
    }
    return start + SlideAmong(movers, obstacles, offset, body.Freedom());
}

std::optional<RayHit> PhysicsWorld::LineCast(Vec3 from, Vec3 to, LayerMask layers) {
    if (from == to) {
        return std::nullopt;
    }
    RefreshShapes();
    std::optional<RayHit> nearest;
    // Triggers can be hit too, because `Along` selects by layer alone. Candidates come by serial
    // and only a strictly nearer one replaces the last, so the older shape wins a tie. A shape
    // that holds the start is passed over in favour of those beyond.
    for (const Shape* shape : _index.Along(from, to, layers)) {
        const std::optional<Crossing> crossing = Cross(from, to, shape->volume);
        if (crossing && (!nearest || Distance(from, crossing->point) < nearest->distance)) {
            nearest = RayHit{shape->collider, crossing->point, crossing->normal, Distance(from, crossing->point)};
        }
    }
    return nearest;
}

// A body that is missing, inactive or disabled counts as none.
Body* PhysicsWorld::BodyOf(const Ref<RigidBody>& owner) {
    return owner && owner->IsActiveAndEnabled() ? owner->_body.get() : nullptr;
}

void PhysicsWorld::Step() {
    RefreshShapes();
    // Must precede `ReadBodies`: it wakes bodies, which may put them on the list, and ties them
    // before `BeginStep` runs.
    const std::vector<Link> links = LinkJoints();
    ReadBodies();
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    constraints.reserve(links.size());
    for (const Link& link : links) {
        // Waits until `ReadBodies` has remoulded the bodies, so that a joint is built on their
        // present shape.
        constraints.push_back(link.joint->Prepare(*link.body, link.connected, _ground));
    }
    _solver.Step(Time::kPhysicsStep, constraints);
    WriteBodies();
    // Takes in the poses just written, so that triggers are tested where things now stand.
    RefreshShapes();
    _triggers.Step();
    _blender.EndStep();
}

void PhysicsWorld::RefreshShapes() {
    // Nothing called from here may mark a shape stale, since growing the list would break this
    // loop.
    for (Shape* shape : _staleShapes) {
        shape->stale = false;
        Refresh(*shape);
    }
    _staleShapes.clear();
}

void PhysicsWorld::Refresh(Shape& shape) {
    const Collider& collider = shape.collider;
    const Volume volume = collider.WorldVolume();
    const Filter filter{collider.GetObject().layer, collider.ContactLayers(), collider.IsTrigger()};
    // The search up the hierarchy is made only when the owner is in doubt; otherwise the known
    // body stands.
    Body* body = std::exchange(shape.orphaned, false) ? BodyOf(collider.GetComponentInParent<RigidBody>()) : shape.body;
    // A shape without a leaf is new or void and goes on even if nothing seems to differ.
    if (volume == shape.volume && filter == shape.filter && body == shape.body && shape.leaf != nullptr) {
        return;
    }

    const float moved = Distance(volume.center, shape.volume.center);
    const bool reshaped = filter != shape.filter || !volume.HasFormOf(shape.volume);
    const bool disturbs = !IsDynamic(shape) || moved > kDisturbingMove || reshaped;
    // Wakes what lay against the old volume, such as a crate whose floor is taken away. It has to
    // come before `Place` overwrites volume and filter.
    if (disturbs) {
        WakeAround(shape, kContactMargin);
    }
    if (reshaped || body != shape.body) {
        // The solver asks only once whether a pair collides.
        _solver.Withdraw(shape);
        Regroup(shape, body);
    }
    _index.Place(shape, volume, filter);
    _triggers.MarkUntested(shape);
    // The second call searches around the new volume.
    if (disturbs) {
        // What lies in the way of a flying body must be awake by the time it is hit.
        WakeAround(shape, kContactMargin + (IsDynamic(shape) && !reshaped ? std::min(moved, kWidestDisturbance) : 0));
    }
}

void PhysicsWorld::Regroup(Shape& shape, Body* body) {
    // Both entries may be the same body, which is harmless because removing and waking can be
    // repeated. A body leaves the solver before its set of shapes changes, and `PrepareBody` puts
    // it back.
    for (Body* affected : {shape.body, body}) {
        if (affected != nullptr) {
            _solver.Remove(*affected);
            Wake(*affected);
        }
    }
    if (shape.body != nullptr) {
        shape.body->Detach(shape);
    }
    if (body != nullptr) {
        body->Attach(shape);
    }
}

void PhysicsWorld::WakeAround(const Shape& shape, float margin) {
    if (!shape.IsSolid()) {
        return;
    }
    for (const Shape* other : _index.Near(shape, margin, ShapeIndex::Wanted::Solids)) {
        if (IsDynamic(*other) && other->body->IsResting() && Blocks(shape, *other)) {
            Wake(*other->body);
        }
    }
}

std::vector<PhysicsWorld::Link> PhysicsWorld::LinkJoints() {
    std::vector<Link> links;
    for (Joint* joint : _joints) {
        Body* body = BodyOf(joint->GetComponent<RigidBody>());
        Body* connected = BodyOf(joint->connectedBody);
        // A joint without a connected body ties to the world, but one whose connected body is
        // unavailable is left out for this step.
        if (body == nullptr || !body->IsDynamic() || body == connected || (joint->connectedBody && !connected)) {
            continue;
        }
        // Scales of 4 for the body and 2 for the connected one give 0.5; a scale of zero or less
        // falls back to 1.
        body->Hang(connected, joint->massScale > 0 ? joint->connectedMassScale / joint->massScale : 1);
        Wake(*body);
        if (connected != nullptr) {
            Wake(*connected);
        }
        links.push_back({joint, body, connected});
    }
    return links;
}

void PhysicsWorld::ReadBodies() {
    for (Body* body : _listed) {
        body->ReadTransform();
        // Resting bodies drop off the list here. Kinematic ones may stay on it but are not
        // simulated; the solver meets their shapes as obstacles.
        body->listed = !body->IsResting();
        if (body->listed && body->IsDynamic()) {
            _simulated.push_back(body);
        } else {
            _solver.Remove(*body);
        }
    }
    std::erase_if(_listed, [](const Body* body) { return !body->listed; });
    // Needs a pass of its own, because `PrepareBody` looks at the `listed` flag of other bodies,
    // which is final only after the first loop.
    for (Body* body : _simulated) {
        PrepareBody(*body);
    }
}

void PhysicsWorld::PrepareBody(Body& body) {
    if (body.IsOutOfShape()) {
        _solver.Remove(body);
        body.Remould();
    }
    body.BeginStep();
    _solver.Add(body);

    // Covers the way of one step: at a speed of 10 and a step of, say, 0.02, the reach is 0.05 +
    // 0.2 = 0.25.
    const float reach = kContactMargin + Length(body.Owner().Velocity()) * Time::kPhysicsStep;
    for (const Shape* shape : body.Shapes()) {
        if (!shape->IsSolid()) {
            continue;
        }
        for (const Shape* other : _index.Near(*shape, reach, ShapeIndex::Wanted::Solids)) {
            // Lends whatever is not simulated itself: scenery, kinematic shapes and resting
            // bodies.
            if (!(IsDynamic(*other) && other->body->listed) && Blocks(*shape, *other)) {
                _solver.Lend(*other);
            }
        }
    }
}

void PhysicsWorld::WriteBodies() {
    // A parent goes first, or it would drag along a child that has been put in its place already.
    std::vector<std::pair<int, size_t>> order;
    order.reserve(_simulated.size());
    for (size_t i = 0; i < _simulated.size(); ++i) {
        order.emplace_back(DepthOf(_simulated[i]), i);
    }
    // Equal depths fall back to the index, so the order is the same on every run.
    std::sort(order.begin(), order.end());
    for (const auto& [depth, i] : order) {
        Body& body = *_simulated[i];
        body.EndStep();
        Move(body, body.Position(), body.Rotation());
        // Comes after the move, so that the next `ReadTransform` does not take the solver's own
        // result for a change by the game.
        body.Synchronized();
    }
    _simulated.clear();
}

} // namespace Engine::Detail

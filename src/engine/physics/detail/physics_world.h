#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/app.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/pose_blender.h"
#include "engine/physics/detail/shape_index.h"
#include "engine/physics/detail/solver.h"
#include "engine/physics/detail/trigger_pairs.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace Engine::Detail {

/// The app's service behind colliders, bodies and joints. A step works through lists of what has changed or is in
/// motion, and never through everything.
class PhysicsWorld {
public:
    explicit PhysicsWorld(App& app);
    static PhysicsWorld& Current() { return App::Current().Get<PhysicsWorld>(); }

    std::unique_ptr<Shape> AddShape(Collider& collider);
    void MarkStale(Shape& shape);
    void Remove(Shape& shape);

    /// Has the next step see whether the body has been moved.
    void Examine(Body& body);
    void Wake(Body& body);
    void Remove(Body& body);
    /// Sets the body's transform.
    void Move(Body& body, Vec3 position, Quat rotation);
    /// How far the body gets on its way to `target`, sliding along whatever it cannot push.
    Vec3 Slide(Body& body, Vec3 target);

    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(_joints, &joint); }

    std::optional<RayHit> LineCast(Vec3 from, Vec3 to, LayerMask layers);

private:
    struct Link {
        Joint* joint;
        Body* body;
        Body* connected;
    };

    static Body* BodyOf(const Ref<RigidBody>& owner);

    void Step();
    void RefreshShapes();
    void Refresh(Shape& shape);
    /// Makes the shape a part of `body`, which may be none or the one that it has.
    void Regroup(Shape& shape, Body* body);
    void WakeAround(const Shape& shape, float margin);
    std::vector<Link> LinkJoints();
    void ReadBodies();
    void PrepareBody(Body& body);
    void WriteBodies();

    const FrameClock& _clock;
    ShapeIndex _index;
    TriggerPairs _triggers{_index};
    PoseBlender _blender;
    Solver _solver;
    btRigidBody _ground{0, nullptr, nullptr};

    uint64_t _shapesMade = 0;
    std::vector<Shape*> _staleShapes;
    /// The bodies that are in motion, or may be.
    std::vector<Body*> _listed;
    std::vector<Body*> _simulated;
    std::vector<Joint*> _joints;
};

} // namespace Engine::Detail

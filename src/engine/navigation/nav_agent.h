#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/scene/object.h"

namespace Engine {

namespace Detail {
class Crowd;
class Route;
struct Pedestrian;
} // namespace Detail

/// Walks its object over the `NavSurface`, round obstacles and past other agents. Agents give way to one another but
/// never block, so each gets strictly within its stopping distance of any point that it can reach.
///
/// Disabling it leaves the object to the game, and forgets the destination. It may be enabled anywhere, in a chair for
/// instance: it then walks back onto the mesh. The object may also be moved while it is enabled.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    /// How fast it gathers speed, in units per second squared. It needs no room to stop.
    float acceleration = 16;
    /// How fast it turns to face its way, in degrees per second. Zero leaves the rotation alone.
    float angularSpeed = 540;
    float stoppingDistance = 0;
    /// The room that others leave it.
    float radius = 0.3f;
    /// A destination up to this far off the mesh, such as a seat, is walked to all the same: straight from the nearest
    /// edge, and to its own height. For one further off, the agent stops at that edge.
    float offMeshReach = 1.5f;

    /// Finds the way at once; costs nothing when the destination is the same as before. Ignored while disabled.
    void SetDestination(Vec3 destination);
    std::optional<Vec3> Destination() const { return _destination; }
    /// Forgets the destination and stands still.
    void Stop();
    /// Moves by `offset` now, sliding along the edges of the mesh.
    void Move(Vec3 offset);

    /// The length of the way that is left. Infinite without a destination or a mesh, so it never reads as arrived
    /// early.
    float RemainingDistance() const;
    /// How it moved in the last frame.
    Vec3 Velocity() const { return _velocity; }

private:
    friend class Detail::Crowd;

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The way from where the object stands now; null while disabled or without a mesh.
    Detail::Route* CurrentRoute() const;
    void Walk(float seconds, std::span<const Detail::Pedestrian> crowd);
    void Steer(Detail::Route& route, float seconds, std::span<const Detail::Pedestrian> crowd);
    void FollowRoute();

    mutable std::unique_ptr<Detail::Route> _route;
    /// The object's position when the route last agreed with it.
    mutable Vec3 _routedPosition;
    std::optional<Vec3> _lastOnMesh;
    std::optional<Vec3> _destination;
    bool _walking = false;
    float _pace = 0;
    float _veer = 0;
    Vec3 _movedThisFrame;
    Vec3 _velocity;
};

} // namespace Engine

#pragma once

#include <optional>
#include <vector>

#include <DetourPathCorridor.h>

#include "engine/navigation/detail/nav_mesh.h"

namespace Engine::Detail {

/// Where a walker is and the way that is left to it. A way has up to three legs: straight onto the mesh, across it,
/// and straight off it to a goal that lies beside it.
class Route {
public:
    /// Starts at `position`, with no goal. `cameFrom` is where the walker last stood on the mesh: from a seat it
    /// goes back the way it came, and not through the wall behind.
    Route(NavMesh& mesh, Vec3 position, std::optional<Vec3> cameFrom = {});

    /// Finds the way to `destination`, leaving the mesh for it when it lies no more than `offMeshReach` outside.
    void Plan(Vec3 destination, float offMeshReach);
    /// Goes `distance` along the way, veering to the right by `veer` (the tangent of the angle) where there is room.
    void Advance(float distance, float veer);
    /// Moves by `offset` as far as the mesh allows, sliding along its edges. Off the mesh, heads for it instead.
    void Slide(Vec3 offset);

    Vec3 Position() const { return _position; }
    /// The walker's own place on the mesh, or the one at which it will step onto it.
    Vec3 MeshPosition() const;
    /// The point that it is now heading for.
    Vec3 NextCorner() const;
    /// Where the way ends.
    Vec3 End() const;
    /// The length of the way, exact near its end and never too long. Cheap.
    float DistanceInSight() const;
    /// The whole way, from the walker's position on.
    std::vector<Vec3> Corners() const;

private:
    enum class Leg { Onto, Across, Off };
    static constexpr int kCornersInSight = 3;

    void LookAhead();
    void MoveAcross(Vec3 target);
    /// Returns the part of `distance` that is left over.
    float MoveStraight(Vec3 target, float distance);

    NavMesh& _mesh;
    dtPathCorridor _corridor;
    Leg _leg = Leg::Across;
    Vec3 _position;
    std::optional<Vec3> _offMeshGoal;
    Vec3 _corners[kCornersInSight];
    int _cornerCount = 0;
};

} // namespace Engine::Detail

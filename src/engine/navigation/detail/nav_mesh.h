#pragma once

#include <span>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/math.h"

namespace Engine::Detail {

/// A point on the mesh.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons between two points of the mesh.
struct MeshPath {
    std::vector<dtPolyRef> polygons;
    /// The point asked for or, when it is cut off, the nearest that could be found.
    Vec3 end;
    bool complete = false;
};

/// A baked, level walking surface and the searches over it.
class NavMesh {
public:
    static constexpr int kLongestPath = 512;

    /// Takes over a tile made by Detour's builder.
    NavMesh(unsigned char* tile, int size, float ground);

    /// The point of the mesh nearest to `position` seen from above, however far away.
    MeshPoint Nearest(Vec3 position) const;
    MeshPath FindPath(const MeshPoint& from, const MeshPoint& to) const;
    /// The shortest line through `polygons`, both ends included.
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

    dtNavMeshQuery* Query() { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

private:
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    float _ground;
};

} // namespace Engine::Detail

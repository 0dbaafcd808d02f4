/*
 * Wraps Detour's searches for a single level tile. A caller snaps both ends with `Nearest`, passes
 * them to `FindPath` for a corridor of polygons, and has `Corners` pull that corridor into a line
 * of points.
 */
#include "engine/navigation/detail/nav_mesh.h"

#include <stdexcept>

namespace Engine::Detail {
namespace {

constexpr int kSearchNodes = 4096;
constexpr float kFirstSearchRadius = 0.5f;
constexpr float kLastSearchRadius = 1e6f;

} // namespace

NavMesh::NavMesh(unsigned char* tile, int size, float ground) : _ground(ground) {
    // `DT_TILE_FREE_DATA` makes Detour free the tile's memory together with the mesh.
    if (dtStatusFailed(_mesh.init(tile, size, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(_query.init(&_mesh, kSearchNodes))) {
        throw std::runtime_error("Cannot load the navigation mesh");
    }
}

MeshPoint NavMesh::Nearest(Vec3 position) const {
    position.y = _ground;
    // Detour walks every tile position in the search box, so the box never grows far past the mesh itself.
    const dtMeshHeader& tile = *_mesh.getTile(0)->header;
    const Vec3 within = glm::clamp(position, Vec3(tile.bmin[0], _ground, tile.bmin[2]) - kFirstSearchRadius,
                                   Vec3(tile.bmax[0], _ground, tile.bmax[2]) + kFirstSearchRadius);
    // The search box is square, so a hit in its corner may be farther off than a polygon just
    // outside. A hit counts only within `radius`; otherwise the box doubles: 0.5, 1, 2 and so on.
    // A NaN position never gets a hit and ends in the throw.
    for (float radius = kFirstSearchRadius; radius < kLastSearchRadius; radius *= 2) {
        const Vec3 extents(radius);
        MeshPoint nearest;
        _query.findNearestPoly(&within.x, &extents.x, &_filter, &nearest.polygon, &nearest.position.x);
        if (nearest.polygon != 0 && glm::distance(within, nearest.position) <= radius) {
            nearest.position.y = _ground;
            return nearest;
        }
    }
    throw std::invalid_argument("A position for navigation must be a number");
}

MeshPath NavMesh::FindPath(const MeshPoint& from, const MeshPoint& to) const {
    MeshPath path{.polygons = std::vector<dtPolyRef>(kLongestPath), .end = to.position};
    int count = 0;
    // A corridor needs one place to spare.
    _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_filter, path.polygons.data(), &count,
                    kLongestPath - 1);
    path.polygons.resize(count);
    path.complete = path.polygons.back() == to.polygon;
    // A corridor that stops short ends in the polygon Detour got closest with, so the end moves to
    // that polygon's border.
    if (!path.complete) {
        _query.closestPointOnPolyBoundary(path.polygons.back(), &to.position.x, &path.end.x);
    }
    return path;
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    std::vector<Vec3> corners(polygons.size() + 2);
    int count = 0;
    _query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners[0].x, nullptr,
                            nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

} // namespace Engine::Detail

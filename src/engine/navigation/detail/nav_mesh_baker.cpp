/*
 * Turns box and round volumes into a level Detour mesh. `Rasterize` sorts them into floors and
 * obstacles and stamps their outlines into a Recast height field, `Polygonize` shrinks the free
 * floor by the agent's radius and cuts it into polygons, and `BakeNavMesh` packs those into a
 * tile. Real heights matter only while sorting; after that everything lies on two artificial
 * levels until the ground height is put back at the end. Each failure is thrown by `Require`.
 */
#include "engine/navigation/detail/nav_mesh_baker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace Engine::Detail {
namespace {

// The mesh is level, so the height field has two storeys only: floors in its lowest cell, obstacles stamped on top.
constexpr float kCellHeight = 1.0f;
// Levels sit mid-cell so that rounding cannot shift them: 0.5 fills cell 0 and 1.5 fills cell 1.
constexpr float kFloorLevel = 0.5f * kCellHeight;
constexpr float kObstacleLevel = 1.5f * kCellHeight;
constexpr int kHeadroomCells = 3;

// The corners lie on the circle, so the middle of an edge is at about 0.97 of the radius.
constexpr int kDiscSides = 12;
/// Enclosed pockets smaller than this, in square metres, are dropped.
constexpr float kSmallestIsland = 1.5f;
// Regions smaller than this, in square metres, are joined to a neighbour where possible.
constexpr float kMergedRegionArea = 4.0f;
/// Short edges give well-shaped polygons, over which the path search finds the short way.
constexpr float kLongestEdge = 3.0f;
// How far, in cells, a simplified border may stray from the true one.
constexpr float kEdgeErrorCells = 1.1f;
constexpr unsigned short kWalkable = 1;

// The deleter is a plain function pointer, so each owner must be given the Recast free function
// that matches its allocator.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* otherwise) {
    if (!succeeded) {
        throw std::runtime_error(std::string("Cannot bake the navigation mesh: ") + otherwise);
    }
}

/// Points whose hull, seen from above, is the volume's outline.
std::vector<Vec3> Outline(const Volume& volume) {
    // A round volume counts as a disc if its half height equals its radius or its axis is within
    // about 8 degrees of upright. A tilted one falls through to the corners of its box.
    std::vector<Vec3> points;
    const bool isDisc = volume.kind != Volume::Kind::Box &&
                        (volume.halfSize.y == volume.halfSize.x || std::abs((volume.rotation * kUp).y) > 0.99f);
    if (isDisc) {
        for (int side = 0; side < kDiscSides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / kDiscSides;
            points.push_back(volume.center + Vec3(std::cos(angle), 0, std::sin(angle)) * volume.halfSize.x);
        }
        return points;
    }
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` pick the signs: 5 gives (1, -1, 1).
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        points.push_back(volume.center + volume.rotation * (sign * volume.halfSize));
    }
    return points;
}

/// The hull of points on the ground, corner after corner (Andrew's monotone chain).
std::vector<Vec3> Hull(std::vector<Vec3> points) {
    std::sort(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    std::vector<Vec3> hull;
    // The first pass builds one side of the hull from low x to high x, the second the other side
    // on the reversed points.
    for (int half = 0; half < 2; ++half) {
        const size_t first = hull.size();
        for (const Vec3& point : points) {
            // Only x and z enter the cross product's y, so heights do not matter. Zero pops too,
            // which removes points in line and doubles: an upright box's eight corners leave four.
            while (hull.size() >= first + 2 &&
                   glm::cross(hull.back() - hull[hull.size() - 2], point - hull.back()).y <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of this half is the first of the other.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

void Stamp(rcContext& context, rcHeightfield& field, const Volume& volume, float level, unsigned char area) {
    std::vector<Vec3> hull = Hull(Outline(volume));
    for (Vec3& corner : hull) {
        corner.y = level;
    }
    // A fan from corner 0: twelve corners make ten triangles, and fewer than three stamp nothing.
    for (size_t i = 2; i < hull.size(); ++i) {
        Require(rcRasterizeTriangle(&context, &hull[0].x, &hull[i - 1].x, &hull[i].x, area, field, 0), "out of memory");
    }
}

Owned<rcHeightfield> Rasterize(rcContext& context, std::span<const Volume> volumes, float ground,
                               const NavMeshSettings& settings) {
    std::vector<Volume> floors;
    std::vector<Volume> obstacles;
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    for (const Volume& volume : volumes) {
        const Vec3 min = volume.center - volume.WorldExtents();
        const Vec3 max = volume.center + volume.WorldExtents();
        // The top decides what is floor. With ground 0, a step of 0.3 and an agent 1.8 tall, a top
        // at 0.2 is floor, a table from 0 to 0.75 is an obstacle, and a lamp hanging from 2.0 up
        // is ignored. Only floors widen the bounds.
        if (std::abs(max.y - ground) <= settings.stepHeight) {
            floors.push_back(volume);
            low = glm::min(low, min);
            high = glm::max(high, max);
        } else if (max.y > ground && min.y < ground + settings.agentHeight) {
            obstacles.push_back(volume);
        }
    }
    Require(!floors.empty(), "there is no floor");

    low.y = 0;
    high.y = 2 * kCellHeight;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, settings.cellSize, &width, &depth);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, settings.cellSize, kCellHeight),
            "out of memory");
    for (const Volume& floor : floors) {
        Stamp(context, *field, floor, kFloorLevel, RC_WALKABLE_AREA);
    }
    // Obstacles must come after floors. Recast merges touching spans, and a higher obstacle laid
    // on a floor keeps its null area, whereas a floor added later would make the merged span
    // walkable.
    for (const Volume& obstacle : obstacles) {
        Stamp(context, *field, obstacle, kObstacleLevel, RC_NULL_AREA);
    }
    return field;
}

Owned<rcPolyMesh> Polygonize(rcContext& context, rcHeightfield& field, const NavMeshSettings& settings) {
    const auto cells = [&](float length) { return static_cast<int>(std::lround(length / settings.cellSize)); };
    // Divides by the cell size twice: 1.5 square metres with cells of 0.1 make 150 cells.
    const auto squareCells = [&](float area) { return cells(area / settings.cellSize); };

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each stage reads what the one before it built, and the first failure skips the rest. Eroding
    // by the radius comes before the regions, so that paths can treat the agent as a point.
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 0, field, *open) &&
                rcErodeWalkableArea(&context, cells(settings.agentRadius), *open) &&
                rcBuildDistanceField(&context, *open) &&
                rcBuildRegions(&context, *open, 0, squareCells(kSmallestIsland), squareCells(kMergedRegionArea)) &&
                rcBuildContours(&context, *open, kEdgeErrorCells, cells(kLongestEdge), *contours,
                                RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES) &&
                rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons),
            "the floor is too large or too intricate");
    Require(polygons->npolys > 0, "no floor is left free");
    return polygons;
}

} // namespace

std::unique_ptr<NavMesh> BakeNavMesh(std::span<const Volume> volumes, float ground, const NavMeshSettings& settings) {
    rcContext context(false);
    const auto polygons = Polygonize(context, *Rasterize(context, volumes, ground, settings), settings);
    // Detour's default filter passes only polygons with some flag set, so without this no search
    // would find any.
    std::fill_n(polygons->flags, polygons->npolys, kWalkable);
    for (int vertex = 0; vertex < polygons->nverts; ++vertex) {
        // Height 0 in the tile means `bmin[1]`, which puts every vertex exactly on `ground`, the
        // height `NavMesh` searches at.
        polygons->verts[vertex * 3 + 1] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.bmin[1] = ground;
    params.bmax[1] = ground + kCellHeight;
    params.cs = settings.cellSize;
    params.ch = kCellHeight;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Detour allocates `data`, and the `NavMesh` takes it over.
    Require(dtCreateNavMeshData(&params, &data, &size), "it has too many corners");
    return std::make_unique<NavMesh>(data, size, ground);
}

} // namespace Engine::Detail

/*
 * Turns profiles, outlines, paths and functions into coloured triangles with normals. Curved
 * surfaces and walls go through `Grid`, which joins the vertices that a callback supplies; `Decal`
 * cuts flat figures into triangles, and `Annulus` sews two edges together. Normals are taken to
 * the right of a line, so solids need anticlockwise outlines, which are reversed where necessary,
 * and upward profiles, which are not. Poles and doubled points yield triangles without area, which
 * `AddTriangle` drops.
 */
#include "apps/common/models/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Game {
namespace {

/// Cosine of the sharpest bend that is still shaded as a curve.
constexpr float kCreaseCosine = 0.49f;

/// A point of a profile or outline with the direction that is outward there.
struct EdgePoint {
    Vec2 position;
    Vec2 normal;
};

/// The level direction at `degrees` from +z towards +x.
Vec3 Heading(float degrees) {
    return {std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)};
}

/// The point of the unit circle at `degrees` above the horizontal.
Vec2 Elevation(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Joins (columns + 1) x (rows + 1) vertices into a sheet.
template <class VertexAt>
Model Grid(int columns, int rows, VertexAt vertexAt) {
    // Calls `vertexAt` once for each vertex, row by row, an order that `Tube` relies on. With 12
    // columns a row holds 13 vertices, so the first cell gives triangles 0, 1, 14 and 0, 14, 13.
    Model sheet;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const std::uint32_t corner = sheet.AddVertex(vertexAt(column, row));
            if (row > 0 && column > 0) {
                const std::uint32_t below = corner - (columns + 1);
                sheet.AddTriangle(below - 1, below, corner);
                sheet.AddTriangle(below - 1, corner, corner - 1);
            }
        }
    }
    return sheet;
}

/// Gives each point the normal to the right of the line. A sharp corner appears twice, with one normal for each side.
std::vector<EdgePoint> WithNormals(const std::vector<Vec2>& line, bool closed) {
    const int count = static_cast<int>(line.size());
    const auto sideNormal = [&](int side) {
        // A closed line wraps round; at the ends of an open one the single side counts as both.
        // Neighbouring points must differ, as a side of no length has no direction.
        side = closed ? (side + count) % count : std::clamp(side, 0, count - 2);
        const Vec2 along = glm::normalize(line[(side + 1) % count] - line[side]);
        return Vec2{along.y, -along.x};
    };
    std::vector<EdgePoint> points;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = sideNormal(i - 1);
        const Vec2 after = sideNormal(i);
        // A bend of 60 degrees has a cosine of 0.5 and stays smooth, so an extruded regular
        // hexagon is shaded as round, while a square's corners, with a cosine of 0, are split.
        if (glm::dot(before, after) < kCreaseCosine) {
            points.insert(points.end(), {{line[i], before}, {line[i], after}});
        } else {
            points.push_back({line[i], glm::normalize(before + after)});
        }
    }
    if (closed) {
        // If the first corner was split, its front entry holds the normal of the last side, which
        // is the one that the closing strip needs.
        points.push_back(points.front());
    }
    return points;
}

Model Spin(Color color, const std::vector<EdgePoint>& profile, int sides) {
    return Grid(sides, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
        // The remainder makes the last column repeat the first exactly, so rounding leaves no slit
        // at the seam.
        const Vec3 out = Heading(360.0f * (column % sides) / sides);
        const auto& [position, normal] = profile[row];
        return Model::Vertex{out * position.x + Vec3{0, position.y, 0}, out * normal.x + Vec3{0, normal.y, 0}, color};
    });
}

std::vector<EdgePoint> ArcProfile(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<EdgePoint> profile;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Elevation(std::lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        profile.push_back({centre + radius * normal, normal});
    }
    return profile;
}

/// A ball of `radius` cut into eighths, which are pulled apart to the corners of the box.
Model SoftBox(Color color, Vec3 size, float radius, int steps) {
    // Keeps `core` from going negative, which would push the eighths past each other.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    const int perQuarter = steps + 1;
    const int columns = 4 * perQuarter;
    Model box = Grid(columns, 2 * perQuarter - 1, [&](int column, int row) {
        // Each quarter keeps both its ends, so a boundary angle occurs twice with different
        // corners, and the strip between the two is a flat side. With one step the columns stand
        // at 0, 90, 90, 180, 180, 270, 270 and 360 degrees, then the first again. Rows double up
        // at the horizontal in the same way.
        const int quarter = column % columns / perQuarter;
        const int half = row / perQuarter;
        const Vec2 rise = Elevation(90.0f * (row - half) / steps - 90);
        const Vec3 normal = Heading(90.0f * (column % columns - quarter) / steps) * rise.x + Vec3{0, rise.y, 0};
        const Vec3 corner{quarter < 2 ? 1 : -1, half == 0 ? -1 : 1, quarter == 0 || quarter == 3 ? 1 : -1};
        return Model::Vertex{corner * core + normal * radius, normal, color};
    });
    // The pole rows gather at the four corners of `core`, which leaves a rectangle to fill at the
    // top and the bottom.
    for (const float side : {-1.0f, 1.0f}) {
        box += Grid(1, 1, [&](int column, int row) {
            return Model::Vertex{
                {core.x * (2 * column - 1), side * size.y / 2, core.z * (2 * row - 1)}, {0, side, 0}, color};
        });
    }
    return box;
}

Outline Anticlockwise(Outline outline) {
    // Sums to twice the signed area, positive for anticlockwise. `OvalOutline` and its neighbours
    // run clockwise, so they are reversed here.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) {
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

/// Whether the triangle can be cut off the anticlockwise figure: it is convex and holds no other corner.
bool IsEar(const Outline& figure, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) >= 0 && std::none_of(figure.begin(), figure.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

} // namespace

Model Box(Color color, Vec3 size) {
    return Extrude(color, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1)
        .Scale(size.x, size.y, size.z);
}

Model RoundedBox(Color color, Vec3 size, float radius) {
    return SoftBox(color, size, radius, 1);
}

Model Cushion(Color color, Vec3 size, float radius) {
    return SoftBox(color, size, radius, 2);
}

// The profile must run from the bottom up for the normals to point away from the axis. An end that
// does not reach the axis stays open.
Model Lathe(Color color, const std::vector<Vec2>& profile, int sides) {
    return Spin(color, WithNormals(profile, false), sides);
}

Model Ball(Color color, float radius, int sides) {
    return Spin(color, ArcProfile({0, 0}, radius, -90, 90, std::max(3, sides / 2)), sides);
}

Model Dome(Color color, float radius, int sides) {
    // Starts at the horizontal, so the underside is open. Six sides give 2 bands of 45 degrees.
    return Spin(color, ArcProfile({0, 0}, radius, 0, 90, std::max(2, sides / 3)), sides);
}

Model Cylinder(Color color, float radius, float height, int sides) {
    return Cone(color, radius, radius, height, sides);
}

Model Cone(Color color, float bottomRadius, float topRadius, float height, int sides) {
    // At right angles to the side: a bottom radius of 4, a top radius of 0 and a height of 3 give
    // (0.6, 0.8), while equal radii give (1, 0).
    const Vec2 slope = glm::normalize(Vec2{height, bottomRadius - topRadius});
    const Vec2 foot{bottomRadius, 0};
    const Vec2 rim{topRadius, height};
    // Foot and rim are each listed twice, so that cap and side keep separate normals and meet in a
    // hard edge.
    return Spin(color,
                {{{0, 0}, {0, -1}}, {foot, {0, -1}}, {foot, slope}, {rim, slope}, {rim, {0, 1}}, {{0, height}, {0, 1}}},
                sides);
}

Model Puck(Color color, float radius, float height, int sides) {
    // The ends of the bevel take the normals of the side and the top, so a single strip is shaded
    // like a rounded edge. There is no underside.
    const float edge = std::min(height * 0.5f, radius * 0.25f);
    return Spin(color,
                {{{radius, 0}, {1, 0}},
                 {{radius, height - edge}, {1, 0}},
                 {{radius - edge, height}, {0, 1}},
                 {{0, height}, {0, 1}}},
                sides);
}

Model Capsule(Color color, float radius, float height, int sides) {
    // The strip between the two arcs is the straight wall. `height` includes both caps and must be
    // at least twice the radius, or the arcs overlap.
    std::vector<EdgePoint> profile = ArcProfile({0, radius}, radius, -90, 0, 2);
    const std::vector<EdgePoint> top = ArcProfile({0, height - radius}, radius, 0, 90, 2);
    profile.insert(profile.end(), top.begin(), top.end());
    return Spin(color, profile, sides);
}

Model Torus(Color color, float radius, float thickness, int sides, int tubeSides) {
    return Spin(color, ArcProfile({radius, 0}, thickness, 0, 360, tubeSides), sides);
}

Model Arc(Color color, float radius, float thickness, float degrees, int steps) {
    std::vector<Vec3> path;
    for (const EdgePoint& point : ArcProfile({0, 0}, radius, 90 - degrees / 2, 90 + degrees / 2, steps)) {
        path.emplace_back(point.position, 0);
    }
    return Tube(color, path, thickness);
}

Model Tube(Color color, const std::vector<Vec3>& path, float radius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    // Carried along the path, so that the tube never twists. The start is skewed so as to be parallel to no axis.
    Vec3 across{0.013f, 0.007f, 1};
    return Grid(sides, last, [&](int column, int row) {
        const Vec3 along = glm::normalize(path[std::min(row + 1, last)] - path[std::max(row - 1, 0)]);
        // Removes the part of the previous row's `across` that points along the path. Later
        // columns of the same row find it already perpendicular, so it changes only from row to
        // row.
        across = glm::normalize(across - along * glm::dot(across, along));
        const Vec2 turn = Elevation(360.0f * (column % sides) / sides);
        const Vec3 normal = across * turn.x + glm::cross(along, across) * turn.y;
        return Model::Vertex{path[row] + normal * radius, normal, color};
    });
}

Model Decal(Color color, const Outline& outline) {
    const Outline figure = Anticlockwise(outline);
    Model face;
    std::vector<std::uint32_t> left;
    for (const Vec2 point : figure) {
        left.push_back(face.AddVertex({Vec3{point, 0}, {0, 0, -1}, color}));
    }
    // Cuts off one ear at a time; n corners take up to n - 2 triangles. A point has the same index
    // in `figure` as in `face`, so the entries of `left` serve both. A full round without an ear
    // ends the loop.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const std::uint32_t before = left[(i + left.size() - 1) % left.size()];
        const std::uint32_t after = left[(i + 1) % left.size()];
        if (IsEar(figure, figure[before], figure[left[i]], figure[after])) {
            face.AddTriangle(before, left[i], after);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return face;
}

Model Annulus(Color color, const Outline& outer, const Outline& inner) {
    Model ring;
    const auto angleOf = [](Vec2 point) { return std::atan2(point.y, point.x); };
    // One whole turn along an edge, as angles about the centre that keep rising from its point at `start` or the
    // last one before.
    const auto walk = [&](const Outline& outline, float start) {
        const Outline figure = Anticlockwise(outline);
        // How far the point lies clockwise of `start`, from 0 up to a whole turn.
        const auto lag = [&](Vec2 point) {
            const float behind = std::fmod(start - angleOf(point), 2 * kPi);
            return behind < 0 ? behind + 2 * kPi : behind;
        };
        const auto first = std::ranges::min_element(figure, {}, lag) - figure.begin();
        std::vector<std::pair<float, std::uint32_t>> edge;
        for (std::size_t i = 0; i <= figure.size(); ++i) {
            const Vec2 point = figure[(first + i) % figure.size()];
            // With `start` at 90 degrees, points at 80 and 100 lag by 10 and 350. The walk begins
            // at 80, and the other comes out as -260, which a whole turn raises to 100.
            float angle = start - lag(point);
            while (!edge.empty() && angle < edge.back().first) {
                angle += 2 * kPi;
            }
            // The closing entry reuses the first vertex, so the ring joins up without a seam.
            const std::uint32_t index =
                i < figure.size() ? ring.AddVertex({Vec3{point, 0}, {0, 0, -1}, color}) : edge.front().second;
            edge.emplace_back(angle, index);
        }
        return edge;
    };
    // Angles are measured about the origin, so both edges must go round it.
    const float start = angleOf(outer.front());
    const auto outside = walk(outer, start);
    const auto inside = walk(inner, start);
    const auto at = [&](std::uint32_t index) { return Vec2(ring.Vertices()[index].position); };
    // Steps along the edge that is behind, unless its triangle would reach over the other edge.
    for (std::size_t o = 0, i = 0; o + 1 < outside.size() || i + 1 < inside.size();) {
        const Vec2 outerPoint = at(outside[o].second);
        const Vec2 innerPoint = at(inside[i].second);
        // A step is open if its triangle falls on the ring's side of the edge: left of an outer
        // step, right of an inner one.
        const bool canGoOutside =
            o + 1 < outside.size() && Cross(at(outside[o + 1].second) - outerPoint, innerPoint - outerPoint) > 0;
        const bool canGoInside =
            i + 1 < inside.size() && Cross(at(inside[i + 1].second) - innerPoint, outerPoint - innerPoint) < 0;
        const bool behind =
            i + 1 == inside.size() || (o + 1 < outside.size() && outside[o + 1].first <= inside[i + 1].first);
        // When both steps are open or neither is, the angles decide. An edge that has reached its
        // end is not chosen, as `behind` then names the other.
        const bool alongOutside = canGoOutside == canGoInside ? behind : canGoOutside;
        const std::uint32_t next = alongOutside ? outside[++o].second : inside[++i].second;
        ring.AddTriangle(outside[o - (alongOutside ? 1 : 0)].second, inside[i - (alongOutside ? 0 : 1)].second, next);
    }
    return ring;
}

Model Disc(Color color, float radius, int sides) {
    return Decal(color, OvalOutline(radius, radius, sides)).Laid();
}

Model Extrude(Color color, const Outline& outline, float depth) {
    // The wall has its own vertices beside those of the faces, so the rim stays sharp even where
    // the wall is shaded as a curve.
    const std::vector<EdgePoint> edge = WithNormals(Anticlockwise(outline), true);
    const Model front = Decal(color, outline).At(0, 0, -depth / 2);
    const Model wall = Grid(static_cast<int>(edge.size()) - 1, 1, [&](int column, int row) {
        return Model::Vertex{Vec3{edge[column].position, depth * (row - 0.5f)}, Vec3{edge[column].normal, 0}, color};
    });
    return {front, front.Scale(1, 1, -1), wall};
}

Model Slab(Color color, Vec3 size, float cornerRadius) {
    return Extrude(color, RoundedOutline(size.x, size.z, cornerRadius), size.y).Laid().At(0, size.y / 2, 0);
}

Model Puff(Color color, const Outline& outline, float depth) {
    const std::vector<EdgePoint> edge = WithNormals(Anticlockwise(outline), true);
    // Row 1 repeats one centre point for each column, which makes a fan over the outline. Each
    // point of the outline must be in straight sight of the origin, or the fan folds over itself.
    const Model front = Grid(static_cast<int>(edge.size()) - 1, 1, [&](int column, int row) {
        return row == 0
                   ? Model::Vertex{Vec3{edge[column].position, 0}, glm::normalize(Vec3{edge[column].normal, -1}), color}
                   : Model::Vertex{{0, 0, -depth / 2}, {0, 0, -1}, color};
    });
    return {front, front.Scale(1, 1, -1)};
}

Model Surface(Color color, int columns, int rows, const std::function<Vec3(float u, float v)>& point) {
    return Grid(columns, rows, [&](int column, int row) {
        const float u = static_cast<float>(column) / columns;
        const float v = static_cast<float>(row) / rows;
        // Slopes are taken a little inside the sheet, because an edge may be gathered into a single point.
        const float du = 0.25f / columns;
        const float dv = 0.25f / rows;
        // With 4 rows `dv` is 0.0625, so the slope at v = 0 is taken between 0 and 0.125. `u` is
        // not clamped, so `point` must accept values slightly below 0 and above 1.
        const float inside = std::clamp(v, dv, 1 - dv);
        const Vec3 normal =
            glm::cross(point(u + du, inside) - point(u - du, inside), point(u, inside + dv) - point(u, inside - dv));
        return Model::Vertex{point(u, v), glm::normalize(normal), color};
    });
}

} // namespace Game

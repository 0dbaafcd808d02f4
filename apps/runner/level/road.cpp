/*
 * Builds the road as a few large meshes that follow the path. AddRoad walks the rows from behind
 * the start to the end of the path, RoadLayer gathers their tiles and rails, and every few rows
 * Finish turns them into models and starts afresh. All shapes are laid out as if the road were
 * straight, and Bend moves each point onto the path.
 */
#include "apps/runner/level/road.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"

namespace Game {
namespace {

/// The road begins behind the camera.
constexpr int kFirstRow = -4;
/// Meshes are culled whole.
constexpr int kRowsPerMesh = 8;
constexpr int kRowsPerPile = 2;
constexpr float kThickness = 0.55f;
constexpr float kRailRadius = 0.16f;
constexpr float kWarningDepth = 0.45f;
constexpr int kWarningStripes = 4;

/// Lays the road row by row. Its points are (across, up, along).
class RoadLayer {
public:
    RoadLayer(const Course& course, const SplinePath& path) : _course(course), _path(path) {}

    void LayRow(int row) {
        const float from = static_cast<float>(row) * kTileSize;
        for (const int lane : kLanes) {
            if (!_course.HasHole(from, lane)) {
                // Alternates the two colours like a chessboard. The bit test also works for the
                // negative rows, where a remainder could be -1.
                LayTile(from, lane, _course.look.tiles[(row + lane) & 1]);
            }
        }
        for (const float side : {-kRoadWidth / 2, kRoadWidth / 2}) {
            // Each row gets its own straight piece, and the pieces meet at the row ends to follow
            // a curve. Rails run on beside holes.
            _rails += Tube(_course.look.rail, {Bend({side, 0.05f, from}), Bend({side, 0.05f, EndOfRow(from)})},
                           kRailRadius, 6);
            if (row % kRowsPerPile == 0) {
                _rails += Pile().At(Bend({side, 0, from}));
            }
        }
    }

    /// Adds what has been laid since the last time.
    void Finish(Object& road) {
        // The exchange empties the model, so no row is added twice.
        AddModel(road, "Tiles", ToMesh(std::exchange(_tiles, {})))->castsShadows = false;
        AddModel(road, "Rails", ToMesh(std::exchange(_rails, {})));
    }

private:
    // The last row is cut off where the path ends. With tiles 3 long and a path of 10, it would
    // run from 9 to 10.
    float EndOfRow(float from) const { return std::min(from + kTileSize, _path.Length()); }
    Vec3 Bend(Vec3 point) const { return OnPath(_path, point.z, point.x).at + kUp * point.y; }

    Model Pile() const {
        // The post starts at sea level and is just long enough to end at 0.3, where the dome sits.
        return {Cylinder(Palette::kWhite, 0.2f, 0.3f - kSeaLevel, 6).Fade(Palette::kSteel).At(0, kSeaLevel, 0),
                Dome(_course.look.rail, 0.25f, 6).At(0, 0.3f, 0)};
    }

    void LayTile(float from, int lane, Color color) {
        const float left = LaneCenter(lane) - kTileSize / 2;
        const float right = left + kTileSize;
        const float to = EndOfRow(from);
        const Vec3 along{0, 0, to - from};
        const Vec3 across{kTileSize, 0, 0};
        const Vec3 down{0, -kThickness, 0};
        const Color edge = Palette::Darker(color, 0.3f);
        AddFace(color, {left, 0, from}, along, across);
        // Side walls are added only where they can be seen: at the rim of the road or next to a
        // hole. The order of the two edges makes each wall face outwards.
        if (lane == kLanes.front() || _course.HasHole(from, lane - 1)) {
            AddFace(edge, {left, 0, from}, down, along);
        }
        if (lane == kLanes.back() || _course.HasHole(from, lane + 1)) {
            AddFace(edge, {right, 0, from}, along, down);
        }
        // The near wall shows across the hole before it. The far wall faces away from the camera,
        // so the tile before a hole gets warning stripes instead.
        if (_course.HasHole(from - kTileSize, lane)) {
            AddFace(edge, {left, 0, from}, across, down);
        }
        if (_course.HasHole(to, lane)) {
            // Raised slightly, or the stripes would flicker against the tile in the same plane.
            LayWarning({left, 0.015f, to - kWarningDepth});
        }
    }

    void LayWarning(Vec3 corner) {
        constexpr Vec3 kStripe{kTileSize / kWarningStripes, 0, 0};
        for (int i = 0; i < kWarningStripes; ++i) {
            AddFace(i % 2 == 0 ? Palette::kInk : Palette::kYellow, corner + kStripe * static_cast<float>(i),
                    {0, 0, kWarningDepth}, kStripe);
        }
    }

    /// It faces the way of cross(a, b).
    void AddFace(Color color, Vec3 corner, Vec3 a, Vec3 b) {
        // Taken from the bent corners, so the light fits the curve. Faces share no vertices, which
        // keeps their edges sharp.
        const Vec3 normal = Normalized(glm::cross(Bend(corner + a) - Bend(corner), Bend(corner + b) - Bend(corner)));
        const auto vertex = [&](Vec3 point) { return _tiles.AddVertex({Bend(point), normal, color}); };
        const std::array corners{vertex(corner), vertex(corner + a), vertex(corner + a + b), vertex(corner + b)};
        _tiles.AddTriangle(corners[0], corners[1], corners[2]);
        _tiles.AddTriangle(corners[0], corners[2], corners[3]);
    }

    const Course& _course;
    const SplinePath& _path;
    Model _tiles;
    Model _rails;
};

} // namespace

void AddRoad(Object& level, const Course& course, const SplinePath& path) {
    Object& road = level.AddChild("Road");
    RoadLayer layer(course, path);
    const int rows = static_cast<int>(std::ceil(path.Length() / kTileSize));
    for (int row = kFirstRow; row < rows; ++row) {
        layer.LayRow(row);
        // The first mesh holds rows -4 to 0, the next 1 to 8, then 9 to 16. The last row closes
        // whatever is left.
        if (row % kRowsPerMesh == 0 || row == rows - 1) {
            layer.Finish(road);
        }
    }
}

} // namespace Game

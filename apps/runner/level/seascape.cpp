/*
 * Dresses the surroundings of a course: it sets the light and the haze, lays one square of water
 * under the middle of the road and lines both sides with islands and sailboats. AddSeascape is the
 * way in. It hands over to AddIslands, which has the meshes built once and shares them among all
 * the places that it works out from the path. The look supplies the colours and the kind of trees.
 */
#include "apps/runner/level/seascape.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "game_shell/components/material_tile_remapper.h"

namespace Game {
namespace {

using namespace Palette;

constexpr float kHazeStart = 32;
constexpr float kShadowDistance = 45;
// The square reaches 260 from its centre. With sight ending at 85, its edge stays lost in the haze
// while the camera is within 175 of that centre, so a longer course may need a larger sea.
constexpr float kSeaSize = 520;
constexpr float kWaveTilesPerMetre = 0.11f;
constexpr float kIslandSpacing = 8.5f;
/// The islands go on past the score platform.
constexpr float kBeyondTheFinish = 110;

/// A square of one unit that shows its texture once.
MeshPtr SeaMesh() {
    // The corners run round the square in order and both triangles start at corner 0, so they wind
    // the same way and face the same side.
    MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        data.vertices.push_back({.position = {uv.x - 0.5f, 0, uv.y - 0.5f}, .uv = uv});
    }
    return Mesh::Create(std::move(data));
}

// The two discs lie at 0.04 and 0.08, clear of the water and of each other, so that they don't
// flicker. The ground rises to 0.75 in the middle; what grows on it is set at 0.5 to 0.6, slightly
// sunk, so no gap shows underneath.
Model Shore(const Course::Look& look, float radius) {
    return {Disc(Lighter(look.sea, 0.3f), radius + 1.1f, 14).At(0, 0.04f, 0),
            Disc(kWhite, radius + 0.25f, 14).At(0, 0.08f, 0),
            Lathe(look.shore, {{radius, 0}, {radius * 0.8f, 0.45f}, {radius * 0.45f, 0.7f}, {0, 0.75f}}, 14)};
}

Model Sailboat() {
    return {Lathe(kRed, {{0.3f, 0}, {0.6f, 0.5f}, {0, 0.5f}}, 8).Scale(2.2f, 1, 1), Cylinder(kWalnut, 0.05f, 2.9f, 4),
            Extrude(kWhite, {{0.1f, 0.75f}, {1.3f, 0.75f}, {0.1f, 2.9f}}, 0.04f),
            Extrude(kYellow, {{-0.1f, 0.75f}, {-1, 0.75f}, {-0.1f, 2.4f}}, 0.04f)};
}

// AddIslands picks from this list by position, so a new order changes which island or boat stands
// where.
std::vector<MeshPtr> IslandMeshes(const Course::Look& look) {
    const bool hasPalms = look.trees == Course::Trees::Palms;
    const Model tree = hasPalms ? PalmTree().Scale(1.6f) : RoundTree(look.leaves).Scale(1.3f);
    const Model other = hasPalms ? PalmTree().Scale(1.15f).Turn(0, 150, 0) : PineTree(kTeal).Scale(1.2f);
    return {
        ToMesh({Shore(look, 2.8f), tree.At(0.5f, 0.6f, 0.4f), other.At(-1.1f, 0.5f, -0.5f),
                Rock().Scale(1.5f).At(1.1f, 0.5f, -1.2f)}),
        ToMesh({Shore(look, 1.9f), other.At(0, 0.6f, 0.3f), Bush(look.leaves).At(0.5f, 0.55f, -0.7f)}),
        ToMesh(Sailboat()),
        ToMesh({Shore(look, 2.3f), tree.At(0, 0.6f, 0), Bush(look.leaves).Scale(1.2f).At(-0.9f, 0.5f, -0.8f)}),
        ToMesh({Shore(look, 1.2f), Rock().Scale(2.6f).At(0, 0.5f, 0)}),
    };
}

void AddIslands(Object& seascape, const Course::Look& look, const SplinePath& path) {
    const std::vector<MeshPtr> meshes = IslandMeshes(look);
    const int count = static_cast<int>((path.Length() + kBeyondTheFinish) / kIslandSpacing);
    for (int i = 0; i < count; ++i) {
        const float at = static_cast<float>(i + 1) * kIslandSpacing;
        const float side = i % 2 == 0 ? -1 : 1;
        // A sine of the index instead of a random number: the islands look scattered, yet a course
        // gets the same ones each time.
        const float wander = std::sin(static_cast<float>(i) * 2.4f);
        const auto add = [&](int kind, float across, float scale) {
            Placement place = OnPath(path, at, across);
            place.at.y = kSeaLevel;
            place.turn.y += 40 * wander;
            place.scale = Vec3{scale};
            AddModel(seascape, "Island", meshes[kind % meshes.size()], place);
        };
        // The near row goes through the five meshes in order, 6.8 to 8.8 from the middle of the
        // road. The far row, on the other side at 15 to 21, steps by three: 1, 4, 2, 0, 3. As 3
        // and 5 share no factor, it shows all five too.
        add(i, side * (7.8f + wander), 1);
        add(3 * i + 1, -side * (18 + 3 * wander), 1.4f);
    }
}

} // namespace

void AddSeascape(Object& level, const Course::Look& look, const SplinePath& path) {
    App::Current().Get<Graphics>().lighting = {
        .shadowDistance = kShadowDistance, .floorHeight = kSeaLevel, .fogStart = kHazeStart, .fogEnd = kSightDistance};

    Object& seascape = level.AddChild("Seascape");
    const Vec3 middle = path.PositionAt(path.Length() / 2) + kUp * kSeaLevel;
    const auto sea = AddModel(seascape, "Sea", SeaMesh(), {.at = middle, .scale = {kSeaSize, 1, kSeaSize}});
    sea->material = Material::Create({.color = look.sea, .texture = LoadTexture("waves")});
    sea->castsShadows = false;
    // The mesh spans its texture just once, so the repeats have to come from here: 0.11 a metre
    // makes about 57 over the whole sea.
    sea->GetObject().AddComponent<MaterialTileRemapper>()->tileMapMultiplier = kWaveTilesPerMetre;
    AddIslands(seascape, look, path);
}

} // namespace Game

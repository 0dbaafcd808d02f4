/*
 * Builds the scenery and the physical bounds of the farm. Flat ground is stacked in thin layers
 * and merged into two meshes, one for the ground and one for the daisies, while fences, trees and
 * lamps are separate static models. Walking is limited by an invisible floor and blockers, not by
 * the fence models. What looks random comes from Scatter, so the farm is the same at every load.
 */
#include "apps/idle/level/grounds.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/idle/builders/floor_parts.h"
#include "apps/idle/level/farm_plan.h"
#include "apps/idle/models/farm_buildings.h"
#include "engine/graphics/graphics.h"

namespace Game::Farm {

using namespace Palette;
using namespace Plan;

namespace {

constexpr Color kMeadow = Color::Hex(0x93D878);
constexpr Color kLawn = Color::Hex(0xA9E384);
constexpr Color kPath = Color::Hex(0xF7E3B9);

/// The heights of what lies on top of one another, all at or below the floor.
constexpr float kMeadowLevel = -0.04f;
// The layers need distinct heights, or they would flicker where they overlap. From the bottom:
// meadow -0.04, lawn -0.03, daisies -0.025, path edges -0.015 and path tops 0.
constexpr float kLawnLevel = -0.03f;
constexpr float kEdgeLevel = -0.015f;

Ref<MeshRenderer> Plant(Object& grounds, MeshPtr mesh, Vec3 at, float yaw = 0, float scale = 1) {
    const auto plant =
        AddModel(grounds, "Scenery", std::move(mesh), {.at = at, .turn = {0, yaw, 0}, .scale = Vec3{scale}});
    plant->isStatic = true;
    return plant;
}

// Merges the whole model into one mesh. It lies flat on the ground, so it casts no shadow.
void Lay(Object& grounds, const Model& model) {
    Plant(grounds, ToMesh(model), kZero)->castsShadows = false;
}

// The y of a Rect is z in the world, here and throughout this code.
Model Patch(Color color, const Rect& area, float level, float radius) {
    return Decal(color, RoundedOutline(area.Size().x, area.Size().y, radius, 4))
        .Laid()
        .At(area.Center().x, level, area.Center().y);
}

// The darker patch reaches 0.1 further on every side and has a radius larger by the same 0.1, so
// the rim keeps its width around the corners.
Model Path(const Rect& area) {
    return {Patch(Darker(kPath, 0.1f), {area.min - 0.1f, area.max + 0.1f}, kEdgeLevel, 0.9f),
            Patch(kPath, area, 0, 0.8f)};
}

/// Evenly spread numbers in [0, 1) that are the same at every load.
float Scatter(int index, float step) {
    // Keeps the fraction of index times step: index 3 with a step of 0.618 gives 1.854, hence
    // 0.854. Using different steps for x and z keeps the points from lining up on a diagonal.
    return std::fmod(static_cast<float>(index) * step, 1.f);
}

Model Daisy(Color petals) {
    return {Decal(petals, FlowerOutline(0.13f, 5)).Laid(), Disc(kGold, 0.045f, 5).At(0, 0.006f, 0)};
}

void LayGround(Object& grounds) {
    constexpr int kStripes = 11;
    constexpr int kDaisies = 150;
    Model ground = Patch(kMeadow, {{-40, -40}, {40, 40}}, kMeadowLevel, 1);
    // Eleven light stripes with ten gaps between them make 21 bands, so the yard begins and ends
    // with a light one. Its depth of 21.8 gives bands of about 1.04, and the stripes repeat at
    // twice that.
    const float stripe = kYard.Size().y / (2 * kStripes - 1);
    ground += Box(kLawn, {kYard.Size().x, 0.002f, stripe})
                  .Row(kStripes, {0, 0, 2 * stripe})
                  .At(0, kLawnLevel, kYard.Center().y);
    for (const Rect& path :
         {Rect{{-1.9f, -8}, {0.5f, 7}}, Rect{{-6.9f, 4.4f}, {7, 8.8f}}, Rect{{-6.9f, -1.3f}, {7.3f, 1.6f}},
          Rect{{-6.9f, -7.4f}, {6.4f, -4.6f}}, Rect{{-2.9f, -12.4f}, {1.5f, -6}},
          Rect{{-40, kStallLane + 0.4f}, {40, kRoad + 1.1f}}, Rect{{-6, kStallLane - 0.8f}, {3, kRoad}}}) {
        // Paths may cross freely: all tops lie at 0 and all rims below them, so no rim shows
        // across another path.
        ground += Path(path);
    }
    Lay(grounds, ground);

    const std::array petals{kWhite, kBlush, kButter};
    Model daisies;
    for (int i = 0; i < kDaisies; ++i) {
        // No check against the paths is needed. Even the raised centre of a daisy, at -0.025 +
        // 0.006 = -0.019, is below the path edges at -0.015, so a path hides the flowers under it.
        daisies += Daisy(petals[i % petals.size()])
                       .At(Scatter(i, 0.7549f) * 26 - 13, kEdgeLevel - 0.01f, Scatter(i, 0.5698f) * 36 - 19);
    }
    Lay(grounds, daisies);
}

void FenceIn(Object& grounds) {
    constexpr float kPanel = 2.18f;
    const MeshPtr panel = MeshOf(Fence, kWhite, kPanel);
    const auto run = [&](Vec3 from, Vec3 along, int panels, float yaw) {
        for (int i = 0; i < panels; ++i) {
            // Panels are placed by their middle, hence the half. Ten panels of 2.18 match the
            // yard's depth of 21.8 exactly, and seven cover its width of 15.2 with 0.06 to spare.
            Plant(grounds, panel, from + along * (kPanel * (static_cast<float>(i) + 0.5f)), yaw);
        }
    };
    run({kYard.min.x, 0, kYard.min.y}, kRight, 7, 0);
    run({kYard.min.x, 0, kYard.min.y}, kForward, 10, 90);
    run({kYard.max.x, 0, kYard.min.y}, kForward, 10, 90);
    // The far side is left open for the stall. Both runs start at its edges and go outwards; the
    // stall stands left of the middle, so the right side needs one panel more.
    run({kStall.x - kStallSize.x / 2, 0, kYard.max.y}, -kRight, 2, 0);
    run({kStall.x + kStallSize.x / 2, 0, kYard.max.y}, kRight, 3, 0);

    const Vec2 size = kYard.Size();
    const Vec3 middle{kYard.Center().x, 0, kYard.Center().y};
    // The box is 1 thick and its centre is half a unit down, which puts its top at height 0, level
    // with the paths.
    grounds.AddChild("Floor").AddComponent<BoxCollider>(Vec3{size.x, 1, size.y}, middle - kUp / 2.f);
    // Each blocker is 1 thick with its middle 0.4 outside the yard, so it reaches 0.1 inside the
    // fence line. The far one spans the full width and also closes the gap at the stall.
    for (const float side : {-1.f, 1.f}) {
        AddBlocker(grounds, {1, size.y}, middle + kRight * (side * (size.x / 2 + 0.4f)));
        AddBlocker(grounds, {size.x, 1}, middle + kForward * (side * (size.y / 2 + 0.4f)));
    }
}

void PlantSurroundings(Object& grounds) {
    const std::array trees{MeshOf(RoundTree, kGreen), MeshOf(RoundTree, kPink), MeshOf(PineTree, kForest)};
    const MeshPtr bush = MeshOf(Bush, kGreen);
    int index = 0;
    // The running index picks the kind, shift, turn and size of each tree, so an added or
    // reordered call changes all the trees after it.
    const auto grow = [&](float x, float z) {
        ++index;
        const Vec3 at{x + Scatter(index, 0.618f) - 0.5f, 0, z};
        Plant(grounds, trees[index % trees.size()], at, Scatter(index, 0.37f) * 360,
              0.9f + Scatter(index, 0.73f) * 0.35f);
        Plant(grounds, bush, at + Vec3{1.2f, 0, -1.4f}, Scatter(index, 0.29f) * 360, 0.8f);
    };
    for (int row = 0; row < 6; ++row) {
        const float z = kYard.min.y + 1.5f + 3.7f * static_cast<float>(row);
        // The left trees stand further out because each bush grows 1.2 to the right of its tree.
        // With a shift of up to 0.5 either way, the middle of a bush still stays about 0.9 or more
        // outside the left fence.
        grow(kYard.min.x - 2.6f, z);
        grow(kYard.max.x + 1.8f, z);
    }
    for (int column = -3; column <= 3; ++column) {
        const float x = 4.1f * static_cast<float>(column);
        grow(x, kYard.min.y - 3.6f);
        grow(x, kRoad + 8.2f);
        Plant(grounds, MeshOf(BedPlants, 0), {x, -0.2f, kRoad + 3});
        Plant(grounds, MeshOf(BedPlants, 0), {x, -0.2f, kRoad + 5.1f});
    }
    for (const float x : {-8.5f, 8.5f}) {
        Plant(grounds, MeshOf(StreetLamp, kPlum), {x, 0, kStallLane});
    }
    for (const float x : {-5.4f, 4.2f}) {
        Plant(grounds, MeshOf(Bench, kWood), {x, 0, kYard.min.y + 0.6f});
        // Reaches from the fence line to 0.9 into the yard, so nobody can get stuck behind the
        // bench.
        AddBlocker(grounds, {1.5f, 0.9f}, {x, 0, kYard.min.y + 0.45f});
    }
}

} // namespace

void BuildGrounds(Object& grounds) {
    App::Current().Get<Graphics>().lighting.floorHeight = kMeadowLevel;
    LayGround(grounds);
    FenceIn(grounds);
    PlantSurroundings(grounds);
}

} // namespace Game::Farm

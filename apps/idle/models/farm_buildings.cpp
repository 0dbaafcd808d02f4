/*
 * Builds the farm's buildings and props from simple shapes, all of them in code. A function
 * returns a Model made of a list of parts, and each chained call works on the result of the one
 * before it: Turn before At tilts a part about its own origin, and Row, Pair and Ring then repeat
 * it where it stands. The header's footprints and heights enter the sums, so things placed by the
 * same constants meet the models. Nothing is kept between calls.
 */
#include "apps/idle/models/farm_buildings.h"

#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/idle/models/goods.h"

namespace Game::Farm {

using namespace Palette;

namespace {

constexpr Color kSoil = Color::Hex(0x9A6A52);
constexpr Color kCopper = Color::Hex(0xF59A62);

/// A box that stands on the origin.
Model Block(Color color, Vec3 size) {
    // RoundedBox is centred, so half the height lifts its underside to 0, and a later At gives the
    // height of the underside.
    return RoundedBox(color, size).At(0, size.y / 2, 0);
}

Model LavenderPlant(Color bloom) {
    // The profile's points are radius and height: the spike is widest at 0.14 and closes to a
    // point at 0.44.
    const Model spike = Lathe(bloom, {{0.02f, 0}, {0.075f, 0.14f}, {0, 0.44f}}, 4).Fade(Darker(bloom, 0.35f));
    return {Dome(kForest, 0.22f, 6), spike.At(0, 0.2f, 0), spike.Turn(26, 0, 0).At(0, 0.13f, 0.08f).Ring(5)};
}

Model Beehive() {
    return {Cylinder(kWalnut, 0.06f, 0.5f, 5), Puck(kWood, 0.3f, 0.06f, 8).At(0, 0.5f, 0),
            Dome(kYellow, 0.26f, 8).Scale(1, 1.8f, 1).Fade(kGold).At(0, 0.56f, 0),
            Torus(kOrange, 0.23f, 0.03f, 8, 4).At(0, 0.76f, 0), Ball(kCocoa, 0.06f, 5).At(0, 0.65f, -0.22f)};
}

Model Window() {
    return {Box(kWhite, {0.56f, 0.56f, 0.06f}),
            Box(kSky, {0.2f, 0.2f, 0.08f}).Row(2, {0.24f, 0, 0}).Row(2, {0, 0.24f, 0}),
            FlowerBox(kWalnut, kPink).Scale(0.55f).At(0, -0.55f, -0.1f)};
}

Model Parasol() {
    Model canopy;
    constexpr int kPanels = 8;
    for (int i = 0; i < kPanels; ++i) {
        // One eighth of the canopy. Along v the radius falls from 1.001 to 0.001 while the height
        // rises from 0 through 0.315 halfway to 0.42, which gives a rounded top that stops just
        // short of a single point. With an even number of panels, two neighbours never share a
        // colour.
        const Model panel = Surface(i % 2 == 0 ? kPurple : kCream, 1, 2, [](float u, float v) {
            const float angle = (1 - u) * 2 * kPi / kPanels;
            return Vec3{std::cos(angle) * (1.001f - v), 0.42f * v * (2 - v), std::sin(angle) * (1.001f - v)};
        });
        canopy += panel.Turn(0, 360.f / kPanels * static_cast<float>(i), 0);
    }
    // The scaled canopy tops out at 1.95 + 0.9 * 0.42 = 2.33, just over the 2.3 of the pole, and
    // the ball covers the joint.
    return {Cylinder(kCream, 0.04f, 2.3f, 5), canopy.Scale(0.9f).At(0, 1.95f, 0),
            Ball(kGold, 0.08f, 6).At(0, 2.38f, 0)};
}

} // namespace

Model Plot(Vec2 size) {
    // Stakes and rails stand 0.12 inside the edge: a plot of 3.6 by 2 has its stakes at x = ±1.68
    // and z = ±0.88. The planks and the crate below keep their size on every plot.
    const Vec2 half = size / 2.f - 0.12f;
    const Model stake{Cylinder(kWood, 0.06f, 0.5f, 5), Ball(kCoral, 0.08f, 5).At(0, 0.52f, 0)};
    return {Slab(Darker(kSand, 0.14f), {size.x, 0.05f, size.y}, 0.25f),
            stake.At(half.x, 0, 0).Pair().Row(2, {0, 0, 2 * half.y}),
            Box(kCream, {2 * half.x, 0.04f, 0.04f}).At(0, 0.36f, 0).Row(2, {0, 0, 2 * half.y}),
            Box(kCream, {0.04f, 0.04f, 2 * half.y}).At(half.x, 0.36f, 0).Pair(),
            Box(kWood, {1, 0.08f, 0.2f}).At(0, 0.09f, 0).Row(2, {0, 0, 0.24f}).Turn(0, 18, 0).At(-0.3f, 0, 0),
            Crate(0.42f).Turn(0, -14, 0).At(0.55f, 0.05f, 0.1f)};
}

Model BedFrame() {
    // Half a board's thickness, so the outer faces of the boards lie on the footprint: 1.72 + 0.08
    // = 1.8. The corner posts are thicker and reach 0.04 beyond it.
    const Vec2 half = kBedSize / 2.f - 0.08f;
    return {Box(kSoil, {2 * half.x, 0.2f, 2 * half.y}).At(0, 0.1f, 0),
            Block(kWood, {kBedSize.x, 0.28f, 0.16f}).Row(2, {0, 0, 2 * half.y}),
            Block(kWood, {0.16f, 0.28f, kBedSize.y}).At(half.x, 0, 0).Pair(),
            Block(kWalnut, {0.24f, 0.38f, 0.24f}).At(half.x, 0, 0).Pair().Row(2, {0, 0, 2 * half.y})};
}

// Levels 0 to 3 give 4 by 2, 5 by 3, 6 by 3 and 6 by 3 plants. The last two differ by size, colour
// and the second hive. The gaps shrink as the counts grow, 3.1 / 4 = 0.775 down to 3.1 / 6 = 0.52,
// so the plants stay inside the boards; they start at 0.2, the top of the frame's soil.
Model BedPlants(int level) {
    const int columns = 4 + std::min(level, 2);
    const int rows = level == 0 ? 2 : 3;
    const Model plant = LavenderPlant(level >= 3 ? Lerp(kPurple, kPink, 0.35f) : Lighter(kPurple, 0.12f));
    Model bed = plant.Scale(1.1f + 0.07f * static_cast<float>(level))
                    .Row(columns, {3.1f / static_cast<float>(columns), 0, 0})
                    .Row(rows, {0, 0, 1.6f / static_cast<float>(rows)})
                    .At(0, 0.2f, 0);
    if (level >= 2) {
        // The hives stand on the frame's back corner posts, sunk 0.03 into them.
        bed += Beehive().At(-1.7f, 0.35f, 0.9f);
    }
    if (level >= 3) {
        bed += Beehive().At(1.7f, 0.35f, 0.9f);
    }
    return bed;
}

Model PressFrame() {
    const float length = kPressSize.x;
    const Model tank{Cylinder(kYellow, 0.26f, 0.55f, 10).Fade(kOrange), Dome(kCopper, 0.29f).At(0, 0.55f, 0),
                     Puck(kCopper, 0.3f, 0.08f, 10)};
    // The body's top is at belt height less 0.02, and the rails along both sides rise 0.09 above
    // belt height, so the belt runs between them.
    return {Block(kTeal, {length, 0.34f, 1.05f}).At(0, kBeltHeight - 0.36f, 0),
            Block(kMint, {length, 0.14f, 0.12f}).At(0, kBeltHeight - 0.05f, 0).Row(2, {0, 0, 0.98f}),
            Cylinder(kSlate, 0.1f, 0.3f, 6).Row(4, {1.4f, 0, 0}).Row(2, {0, 0, 0.8f}),
            Cushion(kCream, {1.5f, 1.3f, kPressSize.y}, 0.16f).At(0, 0.8f, 0),
            Extrude(kInk, ArchOutline(0.84f, 0.6f), 1.52f).Turn(0, 90, 0).At(0, kBeltHeight + 0.28f, 0),
            Block(kPurple, {1.6f, 0.16f, kPressSize.y + 0.1f}).At(0, 1.38f, 0),
            Extrude(kPurple, FlowerOutline(0.32f, 6), 0.06f).At(0, 0.85f, -0.71f),
            Extrude(kYellow, OvalOutline(0.13f, 0.13f), 0.06f).At(0, 0.85f, -0.74f),
            tank.At(0.42f, 1.54f, 0.3f),
            Arc(kCopper, 0.36f, 0.05f).At(0.06f, 2.1f, 0.3f),
            Cylinder(kCopper, 0.05f, 0.58f, 5).At(-0.3f, 1.54f, 0.3f)};
}

Model PressStamp() {
    return {Cylinder(kSteel, 0.09f, 0.5f, 6), Puck(kRose, 0.28f, 0.16f, 10).At(0, 0.45f, 0)};
}

Model Kettle() {
    const Model table{Block(kWood, {1.2f, 0.1f, 1}).At(0, 0.55f, 0),
                      Box(kWalnut, {0.1f, 0.56f, 0.1f}).At(0.48f, 0.28f, 0).Pair().Row(2, {0, 0, 0.8f})};
    return {Slab(kCloud, {kKettleSize.x, 0.08f, kKettleSize.y}, 0.3f),
            Cylinder(kCoral, 0.66f, 0.4f, 10),
            Extrude(kYellow, ArchOutline(0.42f, 0.28f), 0.1f).At(0, 0.22f, -0.6f),
            Lathe(kCopper, {{0.5f, 0.38f}, {0.76f, 0.62f}, {0.78f, 0.95f}, {0.68f, 1.15f}}, 12),
            Torus(Lighter(kCopper), 0.7f, 0.07f).At(0, 1.15f, 0),
            Disc(kPink, 0.68f).At(0, 1.1f, 0),
            Dome(kBlush, 0.13f, 6).At(0.36f, 1.1f, 0).Ring(3),
            table.At(1.5f, 0, 0).Pair(),
            LavenderBunch().Turn(0, 70, 0).Row(2, {0.45f, 0, 0}).At(-1.5f, 0.65f, 0),
            SoapBar().Scale(0.8f).Row(2, {0.5f, 0, 0}).Row(2, {0, 0, 0.38f}).At(1.5f, 0.65f, 0)};
}

Model KettleSpoon() {
    // The foot is at 1, under the brew's surface at 1.1, and 0.25 off the axis, so a turn about
    // the axis stirs. The lean takes the top out to about x = 0.54, still inside the rim's 0.68.
    return Model{Cylinder(kWood, 0.045f, 0.95f, 5), Ball(kWalnut, 0.08f, 6).At(0, 0.95f, 0)}.Turn(0, 0, -18).At(0.25f,
                                                                                                                1, 0);
}

Model House(Color walls, Color roof) {
    constexpr float kEaves = 1.7f;
    const float halfWidth = kHouseSize.x / 2;
    const float front = -kHouseSize.y / 2;
    // The ribs are thicker than the slope by 0.03, so they stand out of it on both faces.
    const Model slope = Model{RoundedBox(roof, {2.1f, 0.14f, kHouseSize.y + 0.4f}),
                              Box(Lighter(roof, 0.22f), {0.1f, 0.17f, kHouseSize.y + 0.36f}).Row(4, {0.5f, 0, 0})};
    return {
        Extrude(walls, {{-halfWidth, 0}, {halfWidth, 0}, {halfWidth, kEaves}, {0, kEaves + 1}, {-halfWidth, kEaves}},
                kHouseSize.y),
        slope.Turn(0, 0, -33.7f).At(0.84f, kEaves + 0.5f, 0).Pair(),
        Block(kCoral, {0.4f, 0.9f, 0.4f}).At(0.85f, 2.1f, 0.4f),
        Extrude(kWhite, ArchOutline(kDoorWidth + 0.18f, 1.58f), 0.04f).At(0, 0.79f, front),
        Extrude(kInk, ArchOutline(kDoorWidth, 1.48f), 0.06f).At(0, 0.74f, front),
        Window().At(1, 1.1f, front).Pair(),
        Puff(kRose, HeartOutline(0.4f), 0.14f).At(0, 2, front - 0.02f)};
}

Model Door(Color color) {
    // The arch is centred, so half its width moves one edge onto the origin, where the hinge is.
    // In the house's doorway that edge belongs at x = -0.45.
    return {Extrude(color, ArchOutline(kDoorWidth, 1.48f), 0.07f).At(kDoorWidth / 2, 0.74f, 0),
            Ball(kGold, 0.06f, 6).At(kDoorWidth - 0.15f, 0.7f, -0.07f)};
}

Model Fountain() {
    return {Lathe(kCloud, {{1.2f, 0}, {1.2f, 0.42f}, {1, 0.42f}, {1, 0.2f}}, 14),
            Disc(kWater, 1.02f, 14).At(0, 0.3f, 0),
            Lathe(kWhite, {{0.3f, 0.3f}, {0.15f, 0.5f}, {0.15f, 0.85f}, {0.58f, 1.1f}, {0.5f, 1.1f}}, 10),
            Disc(kWater, 0.52f, 10).At(0, 1.1f, 0),
            Cone(kWhite, 0.12f, 0.07f, 0.35f).At(0, 1.1f, 0),
            Blossom(kPink).Scale(1.8f).At(0, 1.45f, 0),
            Model{Disc(kGreen, 0.17f, 7), Blossom(kBlush).Scale(0.7f)}.At(0.74f, 0.31f, 0.1f).Ring(3)};
}

Model Stall() {
    const Model stripes = Box(kPurple, {0.24f, 0.56f, 0.03f}).Row(6, {0.48f, 0, 0});
    // The body ends at 0.64 and the board covers it from 0.62 to 0.72, which is the counter
    // height.
    return {Block(kCream, {kStallSize.x - 0.1f, kCounterHeight - 0.08f, kStallSize.y - 0.1f}),
            stripes.At(0, 0.34f, -kStallSize.y / 2 + 0.05f),
            Block(kWood, {kStallSize.x, 0.1f, kStallSize.y}).At(0, kCounterHeight - 0.1f, 0),
            Parasol().At(kStallSize.x / 2 + 0.2f, 0, 0.4f).Pair()};
}

Model Pallet() {
    return {Box(kWalnut, {1.2f, 0.07f, 0.7f}).At(0, 0.035f, 0),
            Box(kWood, {1.32f, 0.05f, 0.24f}).At(0, kPalletHeight - 0.025f, 0).Row(3, {0, 0, 0.28f})};
}

Model CompostBin() {
    return {Lathe(kForest, {{0.38f, 0}, {0.48f, 0.8f}, {0.4f, 0.8f}, {0.38f, 0.6f}}),
            Disc(kCocoa, 0.4f).At(0, 0.65f, 0), Torus(kLime, 0.46f, 0.05f).At(0, 0.8f, 0),
            Puck(kGreen, 0.48f, 0.1f, 10).Turn(-70, 0, 0).At(0, 1.2f, 0.55f)};
}

Model Chest() {
    const Model lid{Block(kWalnut, {1.4f, 0.16f, 0.9f}), Box(kGold, {0.14f, 0.2f, 0.93f}).At(0.45f, 0.08f, 0).Pair()};
    // The dark panel rises 0.01 above the solid block and passes for the open inside. The lid's
    // lower edge comes to 0.78 - 0.45 * sin(75°) = 0.35, level with the back of the box.
    return {Block(kWalnut, {1.4f, 0.36f, 0.9f}), Box(kCocoa, {1.24f, 0.02f, 0.74f}).At(0, 0.36f, 0),
            Box(kGold, {0.14f, 0.34f, 0.93f}).At(0.45f, 0.17f, 0).Pair(), lid.Turn(-75, 0, 0).At(0, 0.78f, 0.66f)};
}

} // namespace Game::Farm

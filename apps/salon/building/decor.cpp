/*
 * Composes furniture, plants and building-site props from simple solids and flat outlines. A
 * function lists its parts, each shaped, turned and then moved into place, and returns them as one
 * Model; nothing is kept between calls. The order within a chain matters, because turns and scales
 * work about the origin and would also shift a part that had been moved before. Boxes are placed
 * by their middle, whereas cylinders and cones stand on their base, so a box on the floor is
 * lifted by half its height. Small offsets keep flat faces from coinciding, which would make them
 * flicker.
 */
#include "apps/salon/building/decor.h"

#include <cmath>

#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

/// Faces -z, swimming towards +x.
Model Fish(Color color) {
    return Decal(color, {{0.16f, 0},
                         {0.04f, 0.08f},
                         {-0.09f, 0.02f},
                         {-0.18f, 0.08f},
                         {-0.18f, -0.08f},
                         {-0.09f, -0.02f},
                         {0.04f, -0.08f}});
}

// The string begins inside the weight, which is 0.12 high, and ends at the balloon's middle, so no
// gap shows at either end.
Model Balloon(Color color, Vec3 at) {
    return {Tube(kWhite, {{0, 0.1f, 0}, at}, 0.012f, 3),
            Ball(Lighter(color), 0.25f).Scale(1, 1.15f, 1).Fade(color).At(at)};
}

Model Cane(float height) {
    const Model leaf = Puff(kLime, {{0, 0}, {0.08f, 0.22f}, {0, 0.55f}, {-0.08f, 0.22f}}, 0.04f).Fade(kGreen);
    // One leaf shape serves for all five: three round the top, and two at 0.7 of the height, which
    // is 1.19 on a cane of 1.7.
    return {Tube(kLime, {kZero, {0, height, 0}}, 0.04f).Fade(kForest), leaf.Turn(60, 0, 0).Ring(3).At(0, height, 0),
            leaf.Turn(70, 50, 0).Ring(2).At(0, height * 0.7f, 0)};
}

} // namespace

Model Products(Color first, Color second, int count) {
    Model row;
    // A count of 0 skips the loop and gives an empty model.
    for (int i = 0; i < count; ++i) {
        const Color color = i % 2 ? second : first;
        // Colours alternate by twos and heights repeat by threes, so the row repeats itself only
        // after six: tall, short, tall, tall, short, tall.
        const float height = i % 3 == 1 ? 0.17f : 0.28f;
        const Model bottle{Lathe(color, {{0.1f, 0}, {0.1f, height}, {0, height + 0.04f}}, 5),
                           Lathe(kWhite, {{0.05f, height}, {0.05f, height + 0.11f}, {0, height + 0.11f}}, 4)};
        // Centres the row on x = 0. A count of 4 gives -0.45, -0.15, 0.15 and 0.45; dividing as
        // float keeps the half step that an even count needs.
        row += bottle.At((static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 0.3f, 0, 0);
    }
    return row;
}

// The lower step ends at 0.42, where the front row stands. The upper one reaches from 0.375 to
// 0.825, so it sinks into the lower step and the back row at 0.82 sinks slightly into it. Four
// products take about 1.1 of the 1.5 width.
Model DisplayStand(Color color) {
    return {
        RoundedBox(color, {1.5f, 0.42f, 0.7f}).At(0, 0.21f, 0).Fade(Darker(color)),
        RoundedBox(Lighter(color, 0.5f), {1.5f, 0.45f, 0.34f}).At(0, 0.6f, 0.18f),
        Products(kRose, kYellow, 4).At(0, 0.42f, -0.18f),
        Products(kTeal, kPurple, 4).At(0, 0.82f, 0.18f),
    };
}

// The top is at 0.38 + 0.08 = 0.46, where the cup stands. The magazines are 0.03 thick, so their
// middles at 0.475 and 0.505 stack them exactly.
Model CoffeeTable(Color color) {
    return {
        Lathe(kGold, {{0.25f, 0}, {0.05f, 0.08f}, {0.05f, 0.4f}}, 6),
        Puck(color, 0.45f, 0.08f).At(0, 0.38f, 0),
        Box(kRose, {0.26f, 0.03f, 0.34f}).Turn(0, 20, 0).At(-0.13f, 0.475f, 0),
        Box(kSky, {0.26f, 0.03f, 0.34f}).Turn(0, -15, 0).At(-0.08f, 0.505f, 0.03f),
        Cone(kWhite, 0.05f, 0.075f, 0.12f, 6).At(0.24f, 0.46f, -0.08f),
    };
}

Model Aquarium() {
    const Model weed = Decal(kForest, {{-0.06f, 0}, {0.06f, 0}, {0.09f, 0.22f}, {0, 0.42f}, {-0.02f, 0.2f}});
    const Model life{
        weed.At(-0.6f, 0, 0),
        weed.Scale(0.7f).At(-0.45f, 0, 0),
        weed.At(0.62f, 0, 0),
        Fish(kOrange).At(-0.15f, 0.42f, 0),
        Fish(kYellow).Scale(-1, 1, 1).At(0.3f, 0.24f, 0),
    };
    // The sand ends at 0.65, where water and weeds begin. The water's front face is at z = -0.25
    // and the flat weeds and fish hang at -0.26, just before it, so that the box does not cover
    // them. The short bars of the rim, 0.46 long, fit between the long ones.
    return {
        RoundedBox(kWhite, {1.7f, 0.55f, 0.6f}).At(0, 0.275f, 0).Fade(kCloud),
        Box(kSand, {1.56f, 0.1f, 0.5f}).At(0, 0.6f, 0),
        Box(kWater, {1.56f, 0.62f, 0.5f}).At(0, 0.96f, 0).Fade(kBlue),
        life.At(0, 0.65f, -0.26f),
        Box(kWhite, {1.64f, 0.06f, 0.06f}).Row(2, {0, 0, 0.52f}).At(0, 1.28f, 0),
        Box(kWhite, {0.06f, 0.06f, 0.46f}).At(0.79f, 1.28f, 0).Pair(),
    };
}

Model Cat() {
    // Built about the head's own middle, so that the whole head can be placed on the cushion with
    // one move.
    const Model head{
        Ball(kOrange, 0.17f).Scale(1.1f, 0.9f, 1),
        Cone(kCoral, 0.07f, 0, 0.14f, 4).Turn(0, 0, -20).At(0.09f, 0.1f, 0).Pair(),
        Box(kInk, {0.06f, 0.018f, 0.02f}).At(0.07f, 0.05f, -0.15f).Pair(),
        Ball(kCream, 0.06f, 5).At(0, -0.02f, -0.14f),
    };
    return {
        Puck(kPurple, 0.45f, 0.16f),
        Dome(kOrange, 0.27f, 9).Scale(1.15f, 1, 0.9f).At(0.05f, 0.15f, 0.06f).Fade(kPeach),
        head.At(-0.17f, 0.29f, -0.13f),
        Tube(kCream, {{0.33f, 0.2f, 0.05f}, {0.33f, 0.2f, -0.14f}, {0.18f, 0.2f, -0.26f}, {0.02f, 0.2f, -0.28f}},
             0.05f),
    };
}

Model Balloons() {
    return {Puck(kGold, 0.12f, 0.12f, 6), Balloon(kRose, {-0.22f, 1.4f, 0}), Balloon(kYellow, {0.24f, 1.45f, -0.08f}),
            Balloon(kPurple, {0, 1.75f, 0.15f})};
}

Model Pouffe(Color color) {
    return {Puck(Lighter(color), 0.32f, 0.36f, 10).Fade(color), Disc(color, 0.06f, 6).At(0, 0.37f, 0)};
}

Model TowelBench(Color color) {
    // Turned by 90, the cylinder lies along z from its base, and the move by -0.19, half its
    // length, centres it. The two upper rolls rest in the gaps between the lower three: 0.19
    // higher is about where rolls of radius 0.11 touch at a spacing of 0.23.
    const auto roll = [](Color towel) { return Cylinder(towel, 0.11f, 0.38f, 6).Turn(90, 0, 0).At(0, 0, -0.19f); };
    return {RoundedBox(kWalnut, {0.9f, 0.3f, 0.45f}).At(0, 0.15f, 0), roll(kWhite).Row(3, {0.23f, 0, 0}).At(0, 0.4f, 0),
            roll(color).Row(2, {0.23f, 0, 0}).At(0, 0.59f, 0)};
}

Model Bamboo() {
    return {Puck(kCream, 0.27f, 0.4f, 8).Fade(kSand), Cane(1.7f).At(0, 0, 0.08f), Cane(1.3f).At(-0.12f, 0, -0.05f),
            Cane(1).At(0.12f, 0, -0.06f)};
}

Model Lantern() {
    // Each part starts where the one below ends: 0.3, then 0.3 + 0.26 = 0.56, and the roof ends at
    // 0.8.
    return Model{Cone(kSteel, 0.22f, 0.12f, 0.3f, 4), Cylinder(kYellow, 0.18f, 0.26f, 4).At(0, 0.3f, 0),
                 Cone(kSlate, 0.34f, 0.03f, 0.24f, 4).At(0, 0.56f, 0)}
        .Turn(0, 45, 0)
        .Faceted();
}

Model Pond() {
    constexpr Vec2 kRadii{1.45f, 0.85f};
    // The flat layers lie at separate heights, water at 0.05, fish at 0.06 and lilies at 0.07, so
    // they neither flicker nor hide in the water.
    Model pond{
        Decal(kWater, OvalOutline(kRadii.x, kRadii.y, 16)).Fade(kSky).Laid().At(0, 0.05f, 0),
        Model{Disc(kGreen, 0.24f, 8), Blossom(kPink).At(0, 0.03f, 0)}.Row(2, {1.3f, 0, 0.45f}).At(0, 0.07f, 0.05f),
        Fish(kOrange).Scale(1.5f).Laid().Turn(0, 25, 0).At(0.25f, 0.06f, -0.25f),
        Fish(kWhite).Scale(1.3f).Laid().Turn(0, 200, 0).At(-0.25f, 0.06f, 0.3f),
    };
    int index = 0;
    // The stones follow the water's own radii and so cover its edge. The number of points has to
    // be even, or two large stones would meet where the ring closes.
    for (const Vec2 place : OvalOutline(kRadii.x, kRadii.y, 18)) {
        const bool large = index++ % 2 == 0;
        pond += Dome(large ? kCloud : kSteel, large ? 0.27f : 0.21f, 5).Faceted().At(place.x, 0, place.y);
    }
    return pond;
}

Model Barrier(float length) {
    // Rounds down, so the stripes do not run past the board: a length of 2 gives 4 stripes, which
    // span 3 * 0.45 + 0.3 = 1.65. Anything under 0.45 gets none.
    const int stripes = static_cast<int>(length / 0.45f);
    const Model stripe =
        Extrude(kOrange, {{-0.15f, -0.125f}, {0.05f, -0.125f}, {0.15f, 0.125f}, {-0.05f, 0.125f}}, 0.1f);
    const Model leg{Box(kSteel, {0.08f, 0.6f, 0.06f}).At(0, 0.3f, 0),
                    Box(kSlate, {0.12f, 0.08f, 0.4f}).At(0, 0.02f, 0)};
    return {Model{Box(kWhite, {length, 0.24f, 0.08f}), stripe.Row(stripes, {0.45f, 0, 0})}.At(0, 0.58f, 0),
            leg.At(length / 2 - 0.2f, 0, 0).Pair()};
}

Model DustSheet() {
    // One drape makes both lumps: a broad one 0.85 * 0.8 = 0.68 high, and a narrow one behind it
    // that is 0.85 * 1.6 = 1.36 high.
    const Model drape = Lathe(kWhite, {{0.8f, 0}, {0.62f, 0.2f}, {0.55f, 0.65f}, {0.3f, 0.82f}, {0, 0.85f}}, 7);
    return Model{drape.Scale(1.15f, 0.8f, 0.85f), drape.Scale(0.7f, 1.6f, 0.5f).At(-0.2f, 0, 0.25f)}
        .Fade(kCloud)
        .Faceted();
}

Model Ladder() {
    // Moved down by half its length first, so that it leans about its top end, where both sides
    // meet. At 15 degrees a side of 1.6 reaches down about 1.545, which is why the ladder is
    // lifted by 1.53; a new length or angle needs a new lift.
    const Model side = Model{Box(kGold, {0.07f, 1.6f, 0.07f}).At(0.27f, 0, 0).Pair(),
                             Box(kSteel, {0.5f, 0.05f, 0.1f}).Row(4, {0, 0.35f, 0})}
                           .At(0, -0.8f, 0)
                           .Turn(15, 0, 0);
    return Model{side.Ring(2), Box(kOrange, {0.66f, 0.07f, 0.24f})}.At(0, 1.53f, 0);
}

Model PaintTins(Color paint) {
    const Model tin{Cylinder(kCloud, 0.19f, 0.34f), Disc(paint, 0.16f, 8).At(0, 0.35f, 0)};
    return {Decal(paint, FlowerOutline(0.5f, 5)).Laid().Scale(1.3f, 1, 0.8f).At(0.3f, 0, -0.3f), tin,
            tin.Scale(0.8f).At(-0.38f, 0, -0.12f)};
}

// The white band follows the cone's slope about 0.01 outside it: at a height of 0.22 the cone's
// radius is 0.108 and the band's 0.12.
Model TrafficCone() {
    return {Box(kOrange, {0.4f, 0.06f, 0.4f}), Cone(kOrange, 0.16f, 0.03f, 0.55f, 6),
            Lathe(kWhite, {{0.12f, 0.22f}, {0.088f, 0.35f}}, 6)};
}

Model Parcel(Color paper) {
    const Color ribbon = kWhite;
    // The label faces -z, so the darker disc at 0.03 lies behind the white one at 0.015 and shows
    // as a rim 0.05 wide. Both stay behind kParcelLabel, which leaves that point free in front of
    // them.
    const Model label{Decal(Darker(paper), OvalOutline(0.45f, 0.45f)).At(0, 0, 0.03f),
                      Decal(kWhite, OvalOutline(0.4f, 0.4f)).At(0, 0, 0.015f)};
    const Model loop = Ball(ribbon, 0.15f, 6).Scale(1.3f, 0.7f, 0.8f).Turn(0, 0, 25).At(0.17f, 0.8f, 0);
    // The lid ends at 0.715 and the ribbons at 0.725 and 0.72, so they stand out from it and
    // differ where they cross. The label is turned before it is moved, so it leans about its own
    // middle.
    return {
        RoundedBox(paper, {1.1f, 0.6f, 0.72f}).At(0, 0.28f, 0),
        RoundedBox(Lighter(paper, 0.2f), {1.2f, 0.17f, 0.8f}).At(0, 0.63f, 0),
        Box(ribbon, {0.18f, 0.73f, 0.82f}).At(0, 0.36f, 0),
        Box(ribbon, {1.22f, 0.72f, 0.18f}).At(0, 0.36f, 0),
        loop.Pair(),
        label.Turn(kParcelLabelLean, 0, 0).At(kParcelLabel),
    };
}

} // namespace Game::Orchidia

/*
 * Composes scenery and pick-ups from the basic shapes. A part is shaped around the origin, then
 * shaded, turned, repeated and placed; the order matters because turning and ringing pivot on the
 * origin, and a fade runs towards whatever is lowest at that moment. Some parts are open shells
 * whose ends are hidden in other parts.
 */
#include "apps/common/models/props.h"

#include <algorithm>
#include <cmath>

#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"

namespace Game {
namespace {

using namespace Palette;

// The wall is an open shell. The soil, 0.21 in radius, is wider than the 0.19 opening and lies
// 0.03 below the rim, so no gap shows.
Model Pot(Color color) {
    return {
        Lathe(color, {{0.15f, 0}, {0.22f, 0.16f}, {0.24f, 0.38f}, {0.19f, 0.38f}}, 8).Fade(Darker(color)),
        Disc(kCocoa, 0.21f, 8).At(0, 0.35f, 0),
    };
}

/// Grows from the origin and leans `degrees` from upright towards +z.
Model Leaf(Color color, float length, float degrees) {
    const Outline blade{{0, -0.5f}, {0.17f, -0.15f}, {0.19f, 0.2f}, {0, 0.5f}, {-0.19f, 0.2f}, {-0.17f, -0.15f}};
    // Moved up first, so that the foot is on the origin and stays there through scaling and
    // turning. Fading before the turn makes the colour run from tip to foot. Beyond 90 degrees the
    // leaf hangs below level.
    return Puff(color, blade, 0.1f).At(0, 0.5f, 0).Fade(Darker(color, 0.35f)).Scale(length).Turn(degrees, 0, 0);
}

Model Foliage(Color leaves, float radius, int sides) {
    return Ball(Lighter(leaves, 0.15f), radius, sides).Fade(Darker(leaves, 0.35f));
}

/// Points up, 1 long and centred.
Outline ArrowOutline() {
    return {{0, 0.5f}, {0.42f, 0}, {0.18f, 0}, {0.18f, -0.5f}, {-0.18f, -0.5f}, {-0.18f, 0}, {-0.42f, 0}};
}

} // namespace

Model PottedPlant(Color pot) {
    return {
        Pot(pot),
        Leaf(kGreen, 0.6f, 52).Ring(5).At(0, 0.33f, 0),
        Leaf(kLime, 0.78f, 20).Ring(3).Turn(0, 30, 0).At(0, 0.33f, 0),
    };
}

Model Topiary(Color pot) {
    // The stem starts under the soil, which lies at 0.35, and ends inside the ball, whose lowest
    // point is 0.7, so neither open end shows.
    return {Pot(pot), Tube(kWalnut, {{0, 0.3f, 0}, {0, 0.8f, 0}}, 0.04f), Foliage(kGreen, 0.35f, 10).At(0, 1.05f, 0)};
}

Model FlowerBox(Color box, Color petals) {
    return {
        RoundedBox(box, {1.2f, 0.3f, 0.4f}).At(0, 0.15f, 0).Fade(Darker(box)),
        Dome(kGreen, 0.2f, 6).Row(3, {0.36f, 0, 0}).At(0, 0.29f, 0),
        Blossom(petals).Turn(-25, 0, 0).Row(3, {0.36f, 0, 0}).At(0, 0.5f, -0.05f),
    };
}

Model Blossom(Color petals) {
    return {Decal(petals, FlowerOutline(0.12f, 5)).Laid(), Disc(kYellow, 0.045f, 6).At(0, 0.01f, 0)};
}

Model Bush(Color leaves) {
    return {Foliage(leaves, 0.38f, 8).At(0, 0.24f, 0), Foliage(leaves, 0.26f, 7).At(0.32f, 0.15f, -0.06f).Pair()};
}

Model RoundTree(Color leaves) {
    return {
        Lathe(kWalnut, {{0.24f, 0}, {0.15f, 0.3f}, {0.12f, 1.4f}}, 6),
        Foliage(leaves, 0.8f, 10).At(0, 2, 0),
        Foliage(leaves, 0.5f, 8).At(0, 1.55f, 0.5f).Ring(3),
    };
}

Model PineTree(Color leaves) {
    const Model tier =
        Lathe(Lighter(leaves, 0.2f), {{0, 0}, {0.72f, 0}, {0.8f, 0.12f}, {0, 1.25f}}, 8).Fade(Darker(leaves));
    return {
        Cylinder(kWalnut, 0.14f, 0.6f, 6),
        tier.At(0, 0.5f, 0),
        tier.Scale(0.8f).At(0, 1.25f, 0),
        tier.Scale(0.6f).At(0, 2, 0),
    };
}

Model PalmTree() {
    // Shared by the trunk's end and both rings of leaves, which keeps them joined if it moves.
    const Vec3 crown{0.2f, 2.05f, 0};
    return {
        Tube(kWood, {{0, 0, 0}, {0.02f, 0.7f, 0}, {0.09f, 1.4f, 0}, crown}, 0.11f, 6).Fade(kWalnut),
        Leaf(kGreen, 1.15f, 102).Ring(6).At(crown),
        Leaf(kLime, 0.9f, 62).Ring(4).Turn(0, 25, 0).At(crown),
    };
}

Model Rock() {
    return Model{Dome(kSteel, 0.3f, 6).Scale(1.1f, 1, 0.9f), Dome(kCloud, 0.17f, 5).At(0.3f, 0, -0.12f)}.Faceted();
}

Model StreetLamp(Color post) {
    return {
        Lathe(post, {{0.18f, 0}, {0.15f, 0.2f}, {0.06f, 0.4f}, {0.05f, 2}, {0.16f, 2.12f}}, 6),
        Ball(kButter, 0.23f).At(0, 2.28f, 0),
        Cone(post, 0.17f, 0, 0.17f, 6).At(0, 2.45f, 0),
    };
}

Model FloorLamp(Color shade) {
    // At height 1.58 the shade's radius is 0.186, so the disc of 0.185 just closes it.
    return {
        Lathe(kGold, {{0.2f, 0}, {0.03f, 0.08f}, {0.025f, 1.25f}}, 6),
        Lathe(Lighter(shade), {{0.3f, 1.2f}, {0.18f, 1.6f}}).Fade(shade),
        Disc(kButter, 0.185f, 10).At(0, 1.58f, 0),
    };
}

Model Bench(Color planks) {
    const Outline side{{-0.25f, 0}, {-0.17f, 0},   {-0.14f, 0.26f}, {0.14f, 0.26f}, {0.17f, 0},
                       {0.25f, 0},  {0.32f, 0.8f}, {0.25f, 0.8f},   {0.2f, 0.35f},  {-0.23f, 0.35f}};
    return {
        Extrude(kSlate, side, 0.08f).Turn(0, -90, 0).At(0.58f, 0, 0).Pair(),
        RoundedBox(planks, {1.5f, 0.07f, 0.21f}, 0.025f).Row(2, {0, 0, 0.23f}).At(0, 0.38f, -0.04f),
        RoundedBox(planks, {1.5f, 0.28f, 0.06f}, 0.025f).Turn(8, 0, 0).At(0, 0.68f, 0.21f),
    };
}

Model Fence(Color color, float length) {
    constexpr float kSpacing = 0.34f;
    // The spacing is stretched to fit a whole number: a length of 2 gives 5.88, so 6 pickets 0.333
    // apart. Half a gap is left at each end, so fences set end to end keep their rhythm.
    const int pickets = std::max(2, static_cast<int>(std::lround(length / kSpacing)));
    const Outline picket{{-0.08f, 0}, {0.08f, 0}, {0.08f, 0.6f}, {0, 0.7f}, {-0.08f, 0.6f}};
    return {
        Extrude(color, picket, 0.05f).Row(pickets, {length / pickets, 0, 0}),
        Box(Darker(color, 0.12f), {length, 0.08f, 0.04f}).Row(2, {0, 0.26f, 0}).At(0, 0.35f, 0.04f),
    };
}

Model Crate(float size) {
    // Built as a unit cube about the origin, then lifted and scaled, so `size` is the edge. Each
    // rail spans -0.36 to 0.5, filling one corner and leaving the other 0.14 to its neighbour.
    const Model crate{
        Box(Darker(kWood), {0.9f, 0.9f, 0.9f}),
        Box(kWood, {0.14f, 0.72f, 0.14f}).At(0.43f, 0, 0.43f).Ring(4),
        Box(kSand, {0.86f, 0.14f, 0.14f}).At(0.07f, 0, 0.43f).Ring(4).Row(2, {0, 0.86f, 0}),
        Box(kWood, {1.05f, 0.13f, 0.05f}).Turn(0, 0, 45).At(0, 0, 0.46f).Ring(4),
    };
    return crate.At(0, 0.5f, 0).Scale(size);
}

Model Bill() {
    const float top = kBillSize.y;
    const Outline print{{-0.23f, -0.105f}, {0.23f, -0.105f}, {0.23f, 0.105f}, {-0.23f, 0.105f}};
    return {
        Box(kGreen, kBillSize).At(0, top / 2, 0),
        // It tumbles when thrown, and its underside is always in shade.
        Decal(Lighter(kLime, 0.5f), print).Laid().Scale(1, -1, 1).At(0, -0.004f, 0),
        Decal(Lighter(kLime, 0.25f), print).Laid().At(0, top + 0.004f, 0),
        // Small enough that six sides read as round, and bills come by the hundred.
        Disc(kForest, 0.08f, 6).At(0, top + 0.008f, 0),
    };
}

Model Coin() {
    const Model face = Decal(kButter, StarOutline(0.12f, 0.06f)).At(0, 0, -0.04f);
    return {Extrude(kGold, OvalOutline(0.2f, 0.2f), 0.07f), face, face.Scale(1, 1, -1)};
}

Model GoldStar() {
    // Faded while upright, because once laid the lowest point would be on the underside instead of
    // at the lower tips.
    return Puff(kYellow, StarOutline(0.3f, 0.165f), 0.2f).Fade(kGold).Faceted().Laid();
}

Model PointerArrow(Color color) {
    const Model face = Extrude(Lighter(color), ArrowOutline(), 0.14f).Turn(0, 0, 180).Fade(color);
    // A dark rim keeps it apart from floors and furniture of its own colour.
    const Model rim = Decal(kInk, ArrowOutline()).Turn(0, 0, 180).At(0, 0, 0.05f);
    // The rim copies lie at z = 0.05, behind the front face at -0.07, so from the front they show
    // only where the 0.055 shift carries them past its edge.
    constexpr int kRimCopies = 8;
    Model arrow = face;
    for (int i = 0; i < kRimCopies; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRimCopies;
        arrow += rim.At(0.055f * std::cos(angle), 0.055f * std::sin(angle), 0);
    }
    // The half turn left the tip at -0.5. Lifting it to the origin first makes the lean pivot on
    // the tip.
    return arrow.At(0, 0.5f, 0).Turn(25, 0, 0);
}

Model GroundArrow(Color color) {
    // Scaling leaves it 0.048 thick, so lifting its centre by 0.03 holds the underside 0.006 above
    // the ground.
    return Extrude(color, ArrowOutline(), 0.06f).Scale(0.8f).Laid().At(0, 0.03f, 0);
}

} // namespace Game

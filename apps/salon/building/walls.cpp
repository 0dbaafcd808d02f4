/*
 * Builds walls and the things that hang on them out of simple solids and flat sheets. The
 * functions keep no state: they turn colours and sizes into a new Model. Solid parts give the
 * bulk, and flat sheets are set slightly further towards -z, the side they are seen from, so that
 * two surfaces do not fight for the same plane. Patterns that repeat along a length get their
 * number from CountAlong and then stretch or shrink a little to fit.
 */
#include "apps/salon/building/walls.h"

#include <cmath>

#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/building/decor.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

constexpr float kLowWallHeight = 0.62f;
constexpr float kPanelHeight = 1;

Model Sheet(Color color, float width, float height) {
    const Vec2 half{width / 2, height / 2};
    return Decal(color, {-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

// The two slanted streaks have a fixed size whatever the outline, and stand 0.01 in front of the
// pane so that they show on it.
Model Glass(const Outline& outline) {
    return {Decal(kSky, outline).Fade(kIce),
            Sheet(kWhite, 0.07f, 0.42f).Turn(0, 0, -35).Row(2, {0.15f, -0.05f, 0}).At(-0.08f, 0.12f, -0.01f)};
}

// Rounds to the nearest whole number: a length of 4 at a spacing of 0.75 gives 5.33, so 5, and
// TallWall then spaces its stripes 0.8 apart. A length under half the spacing gives 0, by which
// TallWall and Planter would divide.
int CountAlong(float length, float spacing) {
    return static_cast<int>(std::lround(length / spacing));
}

} // namespace

Model TallWall(const Wallpaper& colors, float length) {
    const int stripes = CountAlong(length, 0.75f);
    const Vec3 step{length / static_cast<float>(stripes), 0, 0};
    return {
        Box(colors.paper, {length, kTallWallHeight, kWallThickness}).At(0, kTallWallHeight / 2, kWallThickness / 2),
        Sheet(colors.stripe, step.x / 2, kTallWallHeight).Row(stripes, step).At(0, kTallWallHeight / 2, -0.01f),
        Box(colors.panel, {length, kPanelHeight, 0.1f}).At(0, kPanelHeight / 2, 0).Fade(Darker(colors.panel)),
        Sheet(Lighter(colors.panel), step.x - 0.2f, 0.55f).Row(stripes, step).At(0, 0.52f, -0.06f),
        Box(kWhite, {length, 0.09f, 0.2f}).At(0, kPanelHeight, 0),
        Box(kWhite, {length, 0.18f, kWallThickness + 0.24f}).At(0, kTallWallHeight, kWallThickness / 2),
    };
}

Model LowWall(Color color, float length) {
    return {
        Box(color, {length, kLowWallHeight, kWallThickness}).At(0, kLowWallHeight / 2 - 0.03f, 0).Fade(Darker(color)),
        RoundedBox(kWhite, {length + 0.06f, 0.12f, kWallThickness + 0.1f}, 0.05f).At(0, kLowWallHeight, 0),
    };
}

Model GatePost(Color color) {
    return {
        Box(color, {0.44f, 0.9f, 0.44f}).At(0, 0.42f, 0).Fade(Darker(color)),
        RoundedBox(kWhite, {0.56f, 0.12f, 0.56f}, 0.05f).At(0, 0.9f, 0),
        Ball(Lighter(kButter), 0.19f).At(0, 1.12f, 0).Fade(kYellow),
    };
}

Model Planter(Color color, Color petals, float length) {
    const int clumps = CountAlong(length, 0.5f);
    // The 0.1 taken off keeps the outer clumps in from the ends: a length of 2 gives 4 clumps,
    // 0.475 apart.
    const Vec3 step{(length - 0.1f) / static_cast<float>(clumps), 0, 0};
    return {
        RoundedBox(color, {length, 0.5f, 0.55f}, 0.06f).At(0, 0.22f, 0).Fade(Darker(color)),
        Dome(Lighter(kGreen, 0.15f), 0.27f, 6).Fade(kForest).Row(clumps, step).At(0, 0.45f, 0),
        Blossom(petals).Scale(1.2f).Row(clumps, step).At(0, 0.73f, 0),
    };
}

Model ArchedWindow(Color curtains) {
    // One curtain only, with x from 0.2 to 0.78; Pair supplies the other.
    const Outline drape{{0.2f, 0.9f}, {0.78f, 0.9f}, {0.78f, -0.8f}, {0.52f, -0.8f}, {0.62f, -0.25f}, {0.35f, 0.25f}};
    return {
        Extrude(kWhite, ArchOutline(1.3f, 1.7f), 0.1f),
        Glass(ArchOutline(1.1f, 1.5f)).At(0, 0, -0.06f),
        Model{Sheet(kWhite, 0.05f, 1.5f), Sheet(kWhite, 1.1f, 0.05f)}.At(0, 0, -0.08f),
        Box(kWhite, {1.5f, 0.08f, 0.3f}).At(0, -0.85f, -0.05f),
        Extrude(curtains, drape, 0.08f).Fade(Darker(curtains, 0.12f)).At(0, 0, -0.13f).Pair(),
        Box(kGold, {1.75f, 0.06f, 0.06f}).At(0, 0.92f, -0.15f),
    };
}

Model VanityMirror(Color frame) {
    return {
        Extrude(frame, OvalOutline(0.56f, 0.56f, 16), 0.1f),
        Glass(OvalOutline(0.4f, 0.4f, 16)).At(0, 0, -0.06f),
        Dome(Lighter(kButter, 0.5f), 0.06f, 5).At(0, 0, 0.48f).Ring(8).Turn(-90, 0, 0).At(0, 0, -0.05f),
    };
}

Model Painting(Color canvas, const Model& motif) {
    return {Box(kGold, {0.8f, 1, 0.08f}), Sheet(canvas, 0.66f, 0.86f).At(0, 0, -0.05f), motif.At(0, 0, -0.07f)};
}

Model WallShelf(Color first, Color second) {
    return {Box(kWhite, {1.3f, 0.07f, 0.34f}).At(0, 0, -0.17f), Products(first, second, 4).At(0, 0.03f, -0.18f)};
}

Model SignBoard(Color color, Vec2 size) {
    // Both sides of `size` must exceed 0.14, or nothing is left of the coloured face inside the
    // white rim.
    return {
        Extrude(kWhite, RoundedOutline(size.x, size.y, size.y * 0.4f), 0.14f),
        Decal(Lighter(color, 0.15f), RoundedOutline(size.x - 0.14f, size.y - 0.14f, size.y * 0.34f))
            .Fade(color)
            .At(0, 0, -0.08f),
    };
}

Model Bunting(Color first, Color second, float length) {
    const int count = CountAlong(length, 0.32f);
    Model pennants;
    for (int i = 0; i < count; ++i) {
        // The pennant's centre on a scale from -1 to 1: four of them stand at -0.75, -0.25, 0.25
        // and 0.75.
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) * 2 - 1;
        // The string is a parabola, level with the origin at its ends and lowest in the middle, by
        // 0.09 of the length: 0.36 for a length of 4. Its slope is 0.36 at the ends, an angle of
        // about 20 degrees, which is why the tilt grows to 20 there.
        pennants += Decal(i % 2 ? first : second, {{-0.15f, 0}, {0.15f, 0}, {0, -0.32f}})
                        .Turn(0, 0, along * 20)
                        .At(along * length / 2, (along * along - 1) * length * 0.09f, -0.04f);
    }
    return pennants;
}

} // namespace Game::Orchidia

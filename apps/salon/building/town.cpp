/*
 * Assembles the town's models from simple shapes, each standing on the origin with its front to
 * -z. Parts are shaped once and then multiplied with Pair, Row and Ring, so the order of moves and
 * copies matters.
 */
#include "apps/salon/building/town.h"

#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/building/decor.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

Model Pane(float width, float height) {
    // The glass sits 0.02 in front of the white sheet, which shows as a frame 0.1 wide.
    return {Decal(kWhite, RoundedOutline(width + 0.2f, height + 0.2f, 0.1f, 1)),
            Decal(kSky, RoundedOutline(width, height, 0.05f, 1)).Fade(kIce).At(0, 0, -0.02f)};
}

Model Awning(Color color) {
    const auto stripes = [](Color cloth, int count) {
        const Model stripe{Box(cloth, {0.5f, 0.05f, 0.9f}).Turn(-25, 0, 0),
                           Decal(cloth, OvalOutline(0.25f, 0.2f, 8)).At(0, -0.2f, -0.42f)};
        return stripe.Row(count, {1, 0, 0});
    };
    // Both rows are centred: five coloured stripes at -2 to 2 and four white ones at -1.5 to 1.5.
    // Each is 0.5 wide, so they alternate without gaps and end in colour.
    return {stripes(color, 5), stripes(kWhite, 4)};
}

} // namespace

Model Shop(Color walls, Color roof) {
    // The gable rises 1.4 over 2.5, about 29 degrees, which the slope's 30 follows closely. The
    // ridge beam covers the joint of the two slopes.
    const Model slope = Box(roof, {3.1f, 0.2f, 4.5f}).Turn(0, 0, -30).At(1.3f, 3.85f, 0).Fade(Darker(roof, 0.15f));
    const Model front{
        Pane(1.3f, 1.1f).At(1.45f, 1.2f, 0).Pair(),
        Decal(roof, ArchOutline(0.95f, 1.8f, 5)).At(0, 0.9f, 0),
        Pane(0.6f, 0.6f).At(0, 3.35f, 0),
    };
    return {
        Extrude(walls, {{-2.5f, 0}, {2.5f, 0}, {2.5f, 3.1f}, {0, 4.5f}, {-2.5f, 3.1f}}, 4).Fade(Darker(walls, 0.1f)),
        slope.Pair(),
        Box(kWhite, {0.3f, 0.2f, 4.6f}).At(0, 4.68f, 0),
        Box(kCream, {0.5f, 1, 0.5f}).At(1.4f, 4.3f, 0.8f),
        front.At(0, 0, -2.02f),
        Awning(roof).At(0, 2.3f, -2.4f),
    };
}

Model Car(Color paint) {
    const Model wheel = Model{Cylinder(kInk, 0.28f, 0.2f), Disc(kCloud, 0.14f, 6).At(0, 0.21f, 0)}.Turn(-90, 0, 0);
    return {
        Cushion(Lighter(paint, 0.15f), {2.9f, 0.6f, 1.35f}, 0.24f).At(0, 0.5f, 0).Fade(paint),
        RoundedBox(kIce, {1.55f, 0.6f, 1.15f}, 0.16f).At(-0.15f, 0.92f, 0).Fade(kSky),
        RoundedBox(kWhite, {1.4f, 0.12f, 1.1f}, 0.06f).At(-0.15f, 1.22f, 0),
        wheel.At(0.88f, 0.26f, -0.52f).Pair().Ring(2),
        Ball(kButter, 0.12f, 5).Row(2, {0, 0, 0.75f}).At(1.38f, 0.56f, 0),
    };
}

Model Fountain() {
    return {
        Lathe(kWhite, {{1.3f, 0}, {1.3f, 0.35f}, {1.08f, 0.35f}, {1.08f, 0.2f}}, 14).Fade(kCloud),
        Disc(kWater, 1.1f, 14).At(0, 0.24f, 0),
        Lathe(kWhite, {{0.2f, 0.2f}, {0.12f, 0.7f}, {0.58f, 0.92f}, {0.48f, 0.92f}}, 10),
        Disc(kWater, 0.5f, 10).At(0, 0.92f, 0),
        Arc(kIce, 0.2f, 0.045f, 180, 4).At(0.2f, 1, 0).Scale(1, 1.2f, 1).At(0, -0.2f, 0).Ring(4),
    };
}

Model ParasolTable(Color color) {
    // Tilted by 68 degrees, a panel reaches 1.01 outwards with a half width of 0.42. That is about
    // 22.5 degrees to either side, so eight panels close the circle.
    const Model panel = Decal(color, {{0, 0}, {-0.42f, -1.09f}, {0.42f, -1.09f}}).Turn(68, 0, 0);
    const Model pale = Decal(kWhite, {{0, 0}, {-0.42f, -1.09f}, {0.42f, -1.09f}}).Turn(68, 45, 0);
    return {
        CoffeeTable(kWhite),
        Pouffe(color).Scale(0.8f).At(0.8f, 0, -0.1f).Pair(),
        Cylinder(kWhite, 0.03f, 2.2f, 4),
        Model{panel, pale}.Ring(4).At(0, 2.1f, 0),
    };
}

Model FlowerPatch(Color petals) {
    return {Blossom(petals).Scale(1.3f).At(0, 0.06f, 0.3f).Ring(3), Dome(kGreen, 0.16f, 5)};
}

Model Hedge(float length) {
    // The lowest 0.1 is sunk below y = 0, which leaves 0.7 to be seen.
    return RoundedBox(Lighter(kGreen, 0.1f), {length, 0.8f, 0.7f}, 0.22f).At(0, 0.3f, 0).Fade(kForest);
}

} // namespace Game::Orchidia

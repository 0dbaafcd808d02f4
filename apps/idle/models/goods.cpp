/*
 * Builds the goods and rewards that are carried or picked up. The bunch and the bottle are
 * modelled upright, where round shapes are simplest, and then tipped over and centred; the soap is
 * built lying down. Their measures follow kGoodsSize, so a change here must still fit a stack.
 */
#include "apps/idle/models/goods.h"

#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"

namespace Game::Farm {

using namespace Palette;

Model LavenderBunch() {
    const Model spike = Capsule(kPurple, 0.075f, 0.36f, 5).Fade(kPlum);
    const Model upright{Cone(kForest, 0.07f, 0.045f, 0.24f, 5), Cylinder(kButter, 0.065f, 0.06f, 5).At(0, 0.17f, 0),
                        spike.At(0, 0.26f, 0), spike.Turn(22, 0, 0).At(0, 0.22f, 0.02f).Ring(3)};
    return upright.Turn(0, 0, -90).At(-0.3f, 0.12f, 0);
}

Model OilBottle() {
    const Model upright{
        Lathe(kYellow, {{0, 0}, {0.125f, 0}, {0.125f, 0.32f}, {0.055f, 0.41f}, {0.055f, 0.48f}}, 7).Fade(kOrange),
        Cylinder(kCream, 0.131f, 0.13f, 7).At(0, 0.1f, 0), Cylinder(kPurple, 0.07f, 0.09f, 6).At(0, 0.47f, 0)};
    // The turn points the neck to +x. The bottle is 0.47 + 0.09 = 0.56 long, so -0.28 centres it.
    return upright.Turn(0, 0, -90).At(-0.28f, 0.12f, 0);
}

Model SoapBar() {
    return {RoundedBox(kPink, {0.5f, 0.22f, 0.33f}, 0.07f).At(0, 0.11f, 0),
            Box(kCream, {0.17f, 0.23f, 0.34f}).At(0, 0.11f, 0),
            Decal(kRose, HeartOutline(0.13f)).Laid().At(0, 0.232f, 0)};
}

Model MoneyBag() {
    return {Lathe(kSand,
                  {{0, 0}, {0.36f, 0.03f}, {0.46f, 0.28f}, {0.36f, 0.58f}, {0.14f, 0.74f}, {0.26f, 0.95f}, {0, 0.88f}})
                .Fade(kWood),
            Torus(kRose, 0.16f, 0.045f, 8).At(0, 0.74f, 0), Coin().Turn(22, 0, 0).At(0, 0.42f, -0.43f)};
}

Model Hoverboard() {
    return {Slab(kTeal, {0.55f, 0.09f, 1.25f}, 0.26f).At(0, 0.08f, 0),
            Slab(kButter, {0.16f, 0.1f, 1.05f}, 0.07f).At(0, 0.08f, 0),
            Cone(kWater, 0.1f, 0.19f, 0.08f).Row(2, {0, 0, 0.7f})};
}

} // namespace Game::Farm

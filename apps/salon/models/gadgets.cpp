/*
 * Builds the pair of hand tools for each care. Most are drawn upright along +y with the grip near
 * the origin, then tipped towards +z by `Held`. `ToolsOf` pairs them up, left hand first, and
 * `Gadget` picks one and enlarges it about the origin, which leaves the grip in the fist.
 */
#include "apps/salon/models/gadgets.h"

#include <array>

#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/models/fittings.h"
#include "apps/salon/models/supplies.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

/// A model that was drawn upright, tipped forward out of the fist.
Model Held(const Model& upright, float degrees = 70) {
    return upright.Turn(degrees, 0, 0);
}

Model Handle(Color color, float length) {
    // The extra 0.08 sticks out below the fist, so the upper end is at `length`, where the callers
    // attach the head.
    return Cylinder(color, 0.03f, length + 0.08f, 5).At(0, -0.08f, 0);
}

Model Comb() {
    return {
        Box(kTeal, {0.06f, 0.48f, 0.035f}).At(0, 0.17f, 0),
        Box(kTeal, {0.11f, 0.03f, 0.03f}).Row(4, {0, 0.065f, 0}).At(0.07f, 0.29f, 0),
    };
}

Model Brush(Color handle, Color paint, float width) {
    const Outline bristles{{-width * 0.4f, 0}, {width * 0.4f, 0}, {width / 2, 0.16f}, {-width / 2, 0.16f}};
    return {Handle(handle, 0.24f), Extrude(paint, bristles, 0.06f).Fade(kCream).At(0, 0.22f, 0)};
}

Model Sponge() {
    return {RoundedBox(kYellow, {0.22f, 0.28f, 0.13f}, 0.05f).At(0, 0.12f, 0),
            Ball(kWhite, 0.085f, 6).At(0.03f, 0.25f, -0.06f)};
}

Model HandShower() {
    // The wide end of the cone is the spray face. After the further 45 degrees in `ToolsOf` its
    // tilt is -15, so it faces almost straight down.
    return {Handle(kSteel, 0.24f), Cone(kWater, 0.13f, 0.05f, 0.1f).Turn(-60, 0, 0).At(0, 0.26f, 0.06f)};
}

Model HairDryer() {
    return {Handle(kInk, 0.14f), Cone(kRose, 0.115f, 0.065f, 0.34f).Turn(90, 0, 0).At(0, 0.18f, -0.1f)};
}

Model LeafFan() {
    return {Handle(kWood, 0.3f), Puff(kLime, FlowerOutline(0.26f, 5), 0.06f).Fade(kForest).At(0, 0.48f, 0)};
}

Model NailFile() {
    return Extrude(kPurple, RoundedOutline(0.09f, 0.48f, 0.04f, 1), 0.025f).At(0, 0.16f, 0);
}

std::array<Model, 2> ToolsOf(CareType care) {
    const auto gripped = [](const Model& bottle) { return Held(bottle.At(0, -0.1f, 0.06f), 20); };
    switch (care) {
        case CareType::HairCut:
            // Lifting the scissors by 0.2 brings the finger rings to about 0.04 above the origin,
            // into the fist.
            return {Held(ScissorHalf(kRed).Turn(0, 0, 18).Pair().Scale(0.55f).At(0, 0.2f, 0), 55), Held(Comb(), 55)};
        case CareType::HairWash: return {Held(Sponge()), Held(HandShower(), 45)};
        case CareType::HairDye: return {Held(Brush(kWalnut, kRose, 0.22f), 55), gripped(Bottle(kPurple).Scale(0.75f))};
        case CareType::Manicure:
            return {Held(Brush(kInk, kRose, 0.09f), 95), gripped(NailPolish(kRose, kGold).Scale(0.36f))};
        case CareType::Pedicure: return {Held(NailFile(), 90), Held(Sponge())};
        // The dryer's nozzle already points along +z, so it isn't passed through `Held`.
        case CareType::Perm: return {HairDryer(), Curler(kSky).At(0, 0.04f, 0.1f)};
        case CareType::Spa: return {Held(LeafFan(), 50), Held(Sponge())};
        case CareType::Solarium: return {gripped(OilBottle().Scale(0.7f)), Curler(kWhite).At(0, 0.04f, 0.1f)};
    }
    return {};
}

} // namespace

Model Gadget(CareType care, int hand) {
    // Larger than life, or they would be a few pixels.
    constexpr float kToolSize = 1.3f;
    // Both tools are built for each call. A hand other than 0 or 1 makes `at` throw.
    return ToolsOf(care).at(hand).Scale(kToolSize);
}

} // namespace Game::Orchidia

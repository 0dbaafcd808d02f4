/*
 * Models two machines, a tub and a sunbed, and describes each as a `MachineDesign` that names its
 * model functions and sets the motion of its one moving part. The body stays put, while the moving
 * part is modelled about its own origin, which the design's pivot places on the body. Sizes that
 * two pieces share, such as the tub's height or the bed's length, are constants, so that the
 * pieces keep fitting when one is changed.
 */
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/models/fittings.h"
#include "apps/salon/models/machine_design.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

constexpr Vec3 kTubPlace{0, 0, -0.05f};
constexpr float kTubHeight = 0.55f;
constexpr float kBedLength = 1.95f;
constexpr float kLidWidth = 0.95f;

Model Bamboo(float height) {
    const Model joint = Lathe(kLime, {{0.07f, 0}, {0.055f, 0.2f}, {0.075f, 0.4f}}, 4).Fade(kForest);
    const Model leaf = Puff(kGreen, {{0, 0}, {0.08f, 0.16f}, {0, 0.45f}, {-0.08f, 0.16f}}, 0.04f);
    // The row is centred, so raising it by 0.4 makes three joints of 0.4 a stem of 1.2 from the
    // ground. Dividing by 1.2 then gives the wanted height: 1.05 scales by 0.875. The leaves are
    // not scaled and keep their size.
    return {
        joint.Row(3, {0, 0.4f, 0}).At(0, 0.4f, 0).Scale(1, height / 1.2f, 1),
        Model{leaf.Turn(0, 0, 50).Pair(), leaf}.Turn(kSignLean, 0, 0).At(0, height - 0.04f, 0),
    };
}

Model Candle(float height) {
    return {Cylinder(kCream, 0.07f, height, 5),
            Lathe(kYellow, {{0, 0}, {0.04f, 0.04f}, {0, 0.14f}}, 4).Fade(kOrange).At(0, height, 0)};
}

Model SpaBody(const Livery& livery) {
    const bool plain = livery.finish == Finish::Plain;
    const Model stones{
        Ball(kSlate, 0.17f, 6).Scale(1, 0.5f, 1).At(0, 0.06f, 0),
        Ball(kSteel, 0.12f, 6).Scale(1, 0.55f, 1).At(0, 0.18f, 0),
    };
    const Model ledge{
        Slab(plain ? kSand : livery.cabinet, {1.4f, 0.6f, 0.4f}, 0.15f).Fade(livery.soft),
        Model{Candle(0.24f).At(0.52f, 0, 0), Candle(0.14f).At(0.38f, 0, -0.08f), stones.At(-0.5f, 0, -0.04f)}.At(
            0, 0.6f, 0),
    };
    return {
        Basin(plain ? kWood : livery.main, plain ? livery.main : kWhite, 0.82f, kTubHeight).At(kTubPlace),
        Lathe(plain ? kWalnut : livery.metal, {{0.775f, 0.22f}, {0.79f, 0.3f}}, 14).At(kTubPlace),
        ledge.At(0, 0, 0.8f),
        Model{Bamboo(1.05f), Bamboo(0.7f).At(-0.26f, 0, 0), Bamboo(0.8f).At(0.24f, 0, 0)}.At(0, 0.6f, 0.95f),
        Crest(livery).Scale(0.9f).Turn(12, 0, 0).At(0, 0.72f, 0.68f),
    };
}

Model RubberDuck(int sides) {
    return {
        Ball(kYellow, 0.12f, sides).Scale(1.3f, 0.8f, 1),
        Ball(kYellow, 0.08f, sides).At(0.08f, 0.13f, 0),
        Decal(kInk, OvalOutline(0.014f, 0.018f, 5)).At(0.1f, 0.15f, -0.08f),
        Cone(kOrange, 0.04f, 0, 0.09f, 4).Turn(0, 0, -90).At(0.14f, 0.12f, 0),
    };
}

Model SpaIcon() {
    return Model{Basin(kWood, kTeal, 0.6f, 0.45f), RubberDuck(14).Scale(2.6f).At(-0.05f, 0.55f, 0)}.Turn(-14, 0, 0);
}

Model Floaters(const Livery&) {
    const Model drift{Blossom(kPink).At(0, 0.02f, 0.52f), Dome(kWhite, 0.1f, 6).At(0.42f, 0, 0.35f),
                      Dome(kWhite, 0.06f, 5).At(0.52f, 0, 0.2f)};
    // Moving the duck before turning it carries it 25 degrees round the tub's axis instead of
    // spinning it on the spot.
    return {drift.Ring(3), RubberDuck(6).At(0, 0.04f, -0.52f).Turn(0, 25, 0)};
}

Model SolariumBody(const Livery& livery) {
    const Model bed{
        Slab(livery.metal, {1.5f, 0.16f, 0.7f}, 0.2f),
        Cushion(livery.main, {kBedLength, 0.38f, 1}, 0.19f).At(0, 0.31f, 0).Fade(Darker(livery.main)),
        Slab(kLilac, {1.66f, 0.04f, 0.7f}, 0.16f).At(0, 0.48f, 0),
        Box(kWhite, {1.45f, 0.02f, 0.07f}).Row(4, {0, 0, 0.15f}).At(0, 0.525f, 0),
        RoundedBox(kWhite, {0.3f, 0.12f, 0.5f}, 0.06f).At(-0.62f, 0.56f, 0),
        Crest(livery).Scale(0.36f).Turn(10, 0, 0).At(0, 0.29f, -0.52f).Row(3, {0.55f, 0, 0}),
    };
    return bed.At(0, 0, -0.08f);
}

/// Stands upright on its hinge, with its inside to the front.
Model SolariumLid(const Livery& livery) {
    // Raised by half its height, the cushion has its lower edge on the origin, about which the lid
    // turns.
    return {
        Cushion(livery.main, {kBedLength, kLidWidth, 0.3f}, 0.15f).At(0, kLidWidth / 2, 0.1f),
        Sun().Turn(kSignLean, 0, 0).At(0, kLidWidth + 0.22f, 0.1f),
    };
}

Model SolariumLamps() {
    const Model lamps{
        Decal(Color::Hex(0x8E7BFF), RoundedOutline(1.68f, 0.68f, 0.1f, 2)),
        Decal(Color::Hex(0xE2F8FF), RoundedOutline(1.5f, 0.085f, 0.04f, 1)).Row(4, {0, 0.15f, 0}).At(0, 0, -0.006f),
    };
    // The lid's inside lies at z -0.05, which is 0.1 less half of 0.3. The panel floats 0.006 in
    // front of it and the tubes another 0.006, so that flat layers never coincide.
    return lamps.At(0, kLidWidth / 2, -0.056f);
}

} // namespace

MachineDesign SpaDesign() {
    // The pivot is 0.06 below the rim, at 0.49. Bobbing up by 0.03 brings it to 0.52, still under
    // the rim at 0.55.
    return {
        .plainColor = kTeal,
        .emblem = SpaIcon,
        .body = SpaBody,
        .movingPart = Floaters,
        .pivot = kTubPlace + Vec3{0, kTubHeight - 0.06f, 0},
        .working = {.move = Swing(kZero, {0, 0.03f, 0}, 5), .turn = Revolve(kUp)},
        .cycleSeconds = 4,
    };
}

MachineDesign SolariumDesign() {
    // Positive turns lean the lid back and negative ones forward over the bed: it rests 16 degrees
    // back and sways between 6 and 12 degrees forward while working.
    return {
        .plainColor = kTeal,
        .emblem = Sun,
        .body = SolariumBody,
        .movingPart = SolariumLid,
        .lamps = SolariumLamps,
        .pivot = {0, 0.46f, 0.45f},
        .resting = {.turn = Vec3{16, 0, 0}},
        .working = {.turn = Swing({-6, 0, 0}, {-12, 0, 0})},
        .cycleSeconds = 2,
    };
}

} // namespace Game::Orchidia

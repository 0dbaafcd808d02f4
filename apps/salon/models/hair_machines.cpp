/*
 * Describes the machines for cutting, washing, dyeing and perming hair. For each, a body function
 * builds the parts that stand still, another builds the moving part around its own origin, and a
 * design function ties them together with a pivot and motions. The two halves meet only through
 * matching coordinates: caps, trolley, water and hood arm in the body must agree with the pivot in
 * the design. Emblem functions take no livery, as icons look the same for each finish.
 */
#include <cmath>

#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/models/fittings.h"
#include "apps/salon/models/machine_design.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

constexpr Vec3 kCounterSize{1.4f, 0.72f, 0.42f};
constexpr Vec3 kCounterPlace{0, 0, 0.78f};
// The height is the counter's 0.72 plus the 0.1 of the lower cap. The body puts the caps here and
// the design uses it as pivot, so the turning pole stays between them.
constexpr Vec3 kBarberPolePlace{-0.56f, 0.82f, 0.72f};
constexpr float kBarberPoleHeight = 0.62f;
// Shared by the trolley, whose height is this y, and by the bottles, which have their pivot here.
constexpr Vec3 kTrolleyTop{-0.8f, 0.42f, -0.1f};

// Turn 0 points to +z, 0.25 to +x and 0.5 to -z, the front.
Vec3 OnHelix(float radius, float turns, float height) {
    return {radius * std::sin(2 * kPi * turns), height, radius * std::cos(2 * kPi * turns)};
}

Model Mirror(const Livery& livery) {
    const Model glint = Decal(kWhite, {{-0.2f, -0.12f}, {-0.2f, -0.24f}, {0.2f, 0.12f}, {0.2f, 0.24f}});
    // Frame, glass and glint are stacked towards the front: the frame's face is at -0.04, the
    // glass at -0.045 and the glint at -0.05.
    return {
        Extrude(livery.finish == Finish::Plain ? livery.main : livery.metal, ArchOutline(0.86f, 1), 0.08f),
        Decal(kIce, ArchOutline(0.7f, 0.84f)).Fade(kSky).At(0, 0, -0.045f),
        glint.At(0, 0.02f, -0.05f),
    };
}

Model Scissors() {
    const Model half = ScissorHalf(kRed).Turn(0, 0, 27);
    // The second half is mirrored by hand rather than with `Pair`, so that it can be set back by
    // 0.02 and the crossing blades don't share a plane.
    return Model{half, half.Scale(-1, 1, 1).At(0, 0, 0.02f), Ball(kGold, 0.05f, 5)}.Turn(0, 0, -40);
}

Model HairCutBody(const Livery& livery) {
    const Model poleCap = Dome(livery.metal, 0.15f, 8);

    return {
        SalonChair(livery),
        Cabinet(livery, kCounterSize).At(kCounterPlace),
        Mirror(livery).Turn(6, 0, 0).At(0.05f, 1.2f, 0.88f),
        Scissors().Turn(kSignLean, 0, -22).At(0.08f, 1.86f, 0.86f),
        Model{Cylinder(livery.metal, 0.15f, 0.1f).At(0, -0.1f, 0), poleCap.At(0, kBarberPoleHeight, 0)}.At(
            kBarberPolePlace),
        Bottle(kTeal).Scale(0.7f).At(0.56f, kCounterSize.y, 0.72f),
    };
}

Model BarberPole(const Livery&) {
    const Color stripes[] = {kRed, kWhite, kBlue, kWhite};
    Model pole;
    for (int i = 0; i < 4; ++i) {
        // Each stripe spans a quarter turn and winds once around on its way up. Stripe 1 starts at
        // 0.25 and ends at 1.25, and its far edge is the near edge of stripe 2, so the four close
        // the pole without gaps. The surface has no ends; the caps in the body hide them.
        pole += Surface(stripes[i], 2, 8,
                        [i](float u, float v) { return OnHelix(0.125f, (i + u) / 4 + v, v * kBarberPoleHeight); });
    }
    return pole;
}

/// A shower head on the origin that sprays down and to the right.
Model Shower() {
    const Model drop = Lathe(kWater, {{0, -0.2f}, {0.065f, -0.14f}, {0, 0.02f}}, 5).Fade(kBlue);
    const Model head{
        Lathe(kCloud, {{0, -0.14f}, {0.28f, -0.14f}, {0.28f, -0.07f}, {0.06f, 0.08f}}).Fade(kSlate),
        Model{drop.At(0.2f, 0, 0).Pair(), drop.At(0, -0.1f, 0)}.At(0, -0.3f, -0.12f),
    };
    // Only the head is turned, and the pipe keeps its place. Its first point must stay above the
    // post in `HairWashBody`, which stands 0.5 to the left and reaches up to y - 0.12, just past
    // the pipe's start at y - 0.15.
    return {head.Turn(0, 0, 25),
            Tube(kSteel, {{-0.5f, -0.15f, 0}, {-0.44f, 0.14f, 0}, {-0.22f, 0.22f, 0}, {0, 0.02f, 0}}, 0.055f)};
}

Model HairWashBody(const Livery& livery) {
    constexpr Vec3 kShowerPlace{-0.1f, 1.95f, 0.86f};
    return {
        RoundedBox(livery.cabinet, {0.7f, 0.3f, 0.8f}).At(0, 0.12f, -0.2f),
        Seat(livery).At(0, 0, -0.22f),
        RoundedBox(livery.main, {0.66f, 0.16f, 0.36f}, 0.07f).Turn(-22, 0, 0).At(0, 0.26f, -0.62f),
        RoundedBox(livery.main, {0.68f, 0.5f, 0.16f}, 0.07f).Turn(32, 0, 0).At(0, 0.55f, 0.08f),
        Cylinder(livery.main, 0.42f, 0.55f).At(0, 0, 0.55f),
        Basin(livery.soft, kWhite, 0.54f, 0.36f).Scale(1.38f, 1, 0.95f).At(0, 0.52f, 0.54f),
        Shower().At(kShowerPlace),
        Cylinder(livery.metal, 0.062f, kShowerPlace.y - 0.12f, 5).At(kShowerPlace.x - 0.5f, 0, kShowerPlace.z),
        Crest(livery).Scale(1.1f).Turn(8, 0, 0).At(0, 0.9f, 1.1f),
    };
}

Model Suds(const Livery&) {
    return Foam().Scale(1.2f, 1.1f, 1.2f);
}

Model Rainbow() {
    Model rainbow;
    float radius = 0.72f;
    // From the outside in, with radii 0.72, 0.61, 0.5 and 0.39.
    for (const Color color : {kRed, kYellow, kGreen, kBlue}) {
        rainbow += Arc(color, radius, 0.068f);
        radius -= 0.11f;
    }
    return rainbow.Scale(1, 1.25f, 1);
}

Model DyeIcon() {
    return {Rainbow().At(0, 0.35f, 0.4f), Bottle(kRose).Scale(2.1f)};
}

Model HairDyeBody(const Livery& livery) {
    // Two puffs that span x from 0.26 to 0.82 and so cover the feet of the rainbow's arcs, on both
    // sides once paired.
    const Model cloud{Dome(kWhite, 0.2f, 6).At(0.62f, 0, 0), Dome(kWhite, 0.16f, 6).At(0.42f, 0, -0.04f)};
    return {
        SalonChair(livery),
        Cabinet(livery, {1.5f, 0.8f, 0.46f}).At(kCounterPlace),
        Rainbow().Turn(kSignLean / 2, 0, 0).At(0, 0.85f, 0.86f),
        cloud.At(0, 0.8f, 0.84f).Pair(),
        Slab(kWhite, {0.46f, kTrolleyTop.y, 0.8f}, 0.2f).Fade(livery.main).At(Flat(kTrolleyTop)),
    };
}

Model DyeBottles(const Livery&) {
    return {Bottle(kRose).At(0.04f, 0, -0.25f), Bottle(kPurple).Scale(1.2f).At(-0.06f, 0, 0),
            Bottle(kTeal).Scale(1.4f).At(0.04f, 0, 0.26f)};
}

Model CurlyHead() {
    const Model features{
        Decal(kInk, OvalOutline(0.03f, 0.045f, 6)).At(0.09f, 0, 0).Pair(),
        Decal(kRed, {{-0.06f, -0.1f}, {0.06f, -0.1f}, {0.03f, -0.15f}, {-0.03f, -0.15f}}),
        Decal(kOrange, OvalOutline(0.085f, 0.085f, 7)).Row(3, {0.14f, 0, 0}).At(0, 0.2f, 0),
    };
    // Stands on the origin and is 0.92 tall, to suit `SignPost`. The layers step forward by 0.02,
    // which keeps them in order even when the sign is flattened to half its depth.
    return {
        Decal(kOrange, FlowerOutline(0.46f, 9)).Fade(kCoral).At(0, 0.46f, 0),
        Decal(kSkinFair, OvalOutline(0.24f, 0.25f)).At(0, 0.34f, -0.02f),
        features.At(0, 0.34f, -0.04f),
    };
}

Model PermBody(const Livery& livery) {
    const Model curlers{Curler(kSky).At(0, 0, -0.09f), Curler(kYellow).At(0, 0, 0.09f), Curler(kRose).At(0, 0.14f, 0)};
    const Model stand = Puck(kWhite, 0.25f, 0.6f, 8).Fade(livery.main);
    return {
        SalonChair(livery),
        Lathe(livery.metal, {{0.26f, 0}, {0.07f, 0.12f}, {0.07f, 1.2f}}, 6).At(0, 0, 0.78f),
        Tube(livery.metal, {{0, 1.15f, 0.78f}, {0, 1.45f, 0.76f}, {0, 1.6f, 0.62f}}, 0.07f, 6),
        Model{stand, curlers.Scale(1.4f).Turn(0, 25, 0).At(0, 0.7f, 0)}.At(0.6f, 0, 0.7f),
        SignPost(livery, CurlyHead(), 1.2f).Scale(0.78f).At(-0.88f, 0, -0.05f),
    };
}

Model DryerHood(const Livery& livery) {
    // Centred on turn 0.5, the front, and a quarter turn wide. It stands about 0.02 proud of the
    // shell and narrows with it towards the top.
    const auto visor = [](float u, float v) {
        return OnHelix(0.52f - 0.03f * v, 0.375f + 0.25f * u, 0.13f + 0.17f * v);
    };
    const Model hood{
        Lathe(kWhite, {{0.42f, 0.02f}, {0.47f, -0.05f}, {0.52f, 0.02f}, {0.5f, 0.12f}}, 12),
        Lathe(Lighter(livery.main, 0.25f), {{0.5f, 0.1f}, {0.47f, 0.3f}, {0.34f, 0.5f}, {0.14f, 0.6f}}, 12)
            .Fade(livery.main),
        Lathe(livery.soft, {{0, 0.4f}, {0.42f, 0.02f}}, 12),
        Disc(livery.soft, 0.15f).At(0, 0.6f, 0),
        Surface(kWater, 6, 1, visor).Fade(kNavy),
        Puck(livery.metal, 0.16f, 0.14f, 6).Turn(0, 0, -90).At(0.46f, 0.2f, 0).Pair(),
    };
    // Moves the hood down and forward, so that the origin is at the end of the arm and acts as a
    // hinge.
    return hood.Turn(32, 0, 0).At(0, -0.22f, -0.5f);
}

} // namespace

MachineDesign HairCutDesign() {
    return {
        .plainColor = kCoral,
        .emblem = Scissors,
        .body = HairCutBody,
        .movingPart = BarberPole,
        .pivot = kBarberPolePlace,
        .working = {.turn = Revolve(kUp)},
    };
}

MachineDesign HairWashDesign() {
    return {
        .plainColor = kCoral,
        .emblem = Shower,
        .body = HairWashBody,
        .movingPart = Suds,
        .pivot = {0, 0.8f, 0.48f},
        .resting = {.size = 0.55f},
        .working = {.move = Swing(kZero, {0, 0.08f, 0}, 4), .turn = Revolve(kUp), .size = 1.0f},
        .cycleSeconds = 2.5f,
    };
}

MachineDesign HairDyeDesign() {
    return {
        .plainColor = kCoral,
        .emblem = DyeIcon,
        .body = HairDyeBody,
        .movingPart = DyeBottles,
        .pivot = kTrolleyTop,
        .working = {.move = Swing(kZero, {0, 0.14f, 0}, 2), .turn = Swing({0, 0, -10}, {0, 0, 10})},
    };
}

MachineDesign PermDesign() {
    return {
        .plainColor = kPink,
        .emblem = CurlyHead,
        .body = PermBody,
        .movingPart = DryerHood,
        .pivot = {0, 1.6f, 0.62f},
        .resting = {.turn = Vec3{24, 0, 0}},
        .working = {.turn = Swing({0, 0, -2.5f}, {0, 0, 2.5f}, 5)},
    };
}

} // namespace Game::Orchidia

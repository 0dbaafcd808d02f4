/*
 * Describes the manicure and pedicure machines. Their bodies combine the shared chair and sign
 * post with a table or a basin, and their designs add a giant polish bottle or a patch of foam
 * that moves about a pivot. The hand and foot are flat signs made from one outline and several
 * `Digit`s, and they serve in the icons too.
 */
#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/models/fittings.h"
#include "apps/salon/models/machine_design.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

constexpr float kSignDepth = 0.08f;

/// A finger or toe along +y, with a painted nail.
Model Digit(float width, float length) {
    // Slightly thinner than the palm or sole, so that the faces don't coincide where they overlap:
    // the digit's front is at -0.036, the palm's at -0.04, and the nail's at -0.044, before both.
    return {
        Extrude(kSkinWarm, ArchOutline(width, length, 3), kSignDepth * 0.9f).At(0, length / 2, 0),
        Decal(kRose, OvalOutline(width * 0.38f, width * 0.5f, 6)).At(0, length - width * 0.5f, -kSignDepth * 0.55f),
    };
}

Model HandSign() {
    // Each digit is turned about its base and then moved to just inside the palm, whose top is at
    // 0.44. The middle finger ends at 0.38 + 0.48 = 0.86, close to the 0.9 that `SignPost`
    // centres.
    return {
        Extrude(kSkinWarm, {{-0.14f, 0}, {0.14f, 0}, {0.27f, 0.2f}, {0.26f, 0.44f}, {-0.26f, 0.44f}, {-0.25f, 0.18f}},
                kSignDepth),
        Digit(0.14f, 0.38f).Turn(0, 0, -62).At(0.16f, 0.16f, 0),
        Digit(0.135f, 0.42f).Turn(0, 0, -12).At(0.18f, 0.38f, 0),
        Digit(0.135f, 0.48f).At(0.055f, 0.38f, 0),
        Digit(0.135f, 0.44f).Turn(0, 0, 10).At(-0.07f, 0.38f, 0),
        Digit(0.125f, 0.35f).Turn(0, 0, 24).At(-0.18f, 0.36f, 0),
    };
}

Model FootSign() {
    const Outline sole{{-0.08f, 0},    {0.08f, 0}, {0.16f, 0.1f},   {0.12f, 0.3f},   {0.27f, 0.52f},
                       {0.25f, 0.68f}, {0, 0.7f},  {-0.27f, 0.56f}, {-0.25f, 0.36f}, {-0.17f, 0.1f}};
    return {
        Extrude(kSkinWarm, sole, kSignDepth),
        Digit(0.19f, 0.3f).Turn(0, 0, -8).At(0.15f, 0.63f, 0),
        Digit(0.125f, 0.25f).Turn(0, 0, 4).At(0, 0.64f, 0),
        Digit(0.115f, 0.23f).Turn(0, 0, 14).At(-0.11f, 0.59f, 0),
        Digit(0.105f, 0.2f).Turn(0, 0, 28).At(-0.2f, 0.53f, 0),
    };
}

Model ManicureBody(const Livery& livery) {
    constexpr float kTop = 0.68f;
    const Model table{
        Slab(kWhite, {1.2f, 0.07f, 0.58f}, 0.22f).At(0, kTop - 0.07f, 0).Fade(livery.main),
        Box(livery.main, {0.9f, kTop - 0.07f, 0.12f}).At(0, kTop / 2 - 0.035f, -0.16f).Fade(Darker(livery.main)),
        RoundedBox(livery.soft, {0.56f, 0.07f, 0.22f}).At(0, kTop + 0.02f, 0.14f),
        NailPolish(kRed, kInk).Scale(0.32f).At(-0.42f, kTop, -0.06f),
        NailPolish(kTeal, kInk).Scale(0.32f).At(0.42f, kTop, -0.06f),
    };
    return {
        SalonChair(livery).At(0, 0, 0.3f),
        table.At(0, 0, -0.28f),
        SignPost(livery, HandSign(), 1.82f).At(0, 0, 0.9f),
    };
}

Model ManicureIcon() {
    return {HandSign().At(0.18f, 0.05f, 0), NailPolish(kRose, kInk).Scale(0.62f).At(-0.2f, 0, -0.25f)};
}

Model GiantPolish(const Livery& livery) {
    return NailPolish(kRose, livery.finish == Finish::Plain ? kInk : livery.metal).Scale(1, 1.3f, 1);
}

Model PedicureBody(const Livery& livery) {
    constexpr float kPodium = 0.2f;
    // The lower rolls are 0.17 apart, twice their radius of 0.085, so they touch, and the third
    // rests in the groove between them. Scaled by 1.3 the radius is 0.11, the height at which the
    // pile is placed to lie on the floor.
    const Model towels{Curler(kWhite).Row(2, {0, 0, 0.17f}), Curler(livery.main).At(0, 0.14f, 0)};
    return {
        Slab(livery.cabinet, {1.04f, kPodium, 0.95f}, 0.2f).At(0, 0, 0.4f).Fade(livery.soft),
        SalonChair(livery).At(0, kPodium - 0.02f, 0.28f),
        Basin(livery.main, kWhite, 0.46f, 0.56f).At(0, 0, -0.36f),
        SignPost(livery, FootSign(), 1.86f).At(0, 0, 0.9f),
        towels.Turn(0, 90, 0).Scale(1.3f).At(-0.72f, 0.11f, 0.35f),
    };
}

Model FootSuds(const Livery&) {
    // The foam reaches 0.53 from its centre, or 0.33 at this scale, which just fits inside the
    // basin's inner rim at 0.46 - 0.12 = 0.34.
    return Foam().Scale(0.62f);
}

} // namespace

MachineDesign ManicureDesign() {
    return {
        .plainColor = kPink,
        .emblem = ManicureIcon,
        .body = ManicureBody,
        .movingPart = GiantPolish,
        .pivot = {-0.8f, 0, 0.15f},
        .working = {.move = Swing(kZero, {0, 0.1f, 0}, 2), .turn = Swing({0, 0, -6}, {0, 0, 6})},
    };
}

MachineDesign PedicureDesign() {
    return {
        .plainColor = kPink,
        .emblem = FootSign,
        .body = PedicureBody,
        .movingPart = FootSuds,
        .pivot = {0, 0.48f, -0.36f},
        .resting = {.size = 0.6f},
        .working = {.move = Swing(kZero, {0, 0.04f, 0}, 4), .turn = Revolve(kUp)},
        .cycleSeconds = 2.5f,
    };
}

} // namespace Game::Orchidia

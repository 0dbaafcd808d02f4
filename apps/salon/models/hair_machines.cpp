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
constexpr Vec3 kBarberPolePlace{-0.56f, 0.82f, 0.72f};
constexpr float kBarberPoleHeight = 0.62f;

Vec3 OnHelix(float radius, float turns, float height) {
    return {radius * std::sin(2 * kPi * turns), height, radius * std::cos(2 * kPi * turns)};
}

Model Mirror(const Livery& livery) {
    const Model glint = Decal(kWhite, {{-0.2f, -0.12f}, {-0.2f, -0.24f}, {0.2f, 0.12f}, {0.2f, 0.24f}});
    return {
        Extrude(livery.finish == Finish::Plain ? livery.main : livery.metal, ArchOutline(0.86f, 1), 0.08f),
        Decal(kIce, ArchOutline(0.7f, 0.84f)).Fade(kSky).At(0, 0, -0.045f),
        glint.At(0, 0.02f, -0.05f),
    };
}

Model HairCutBody(const Livery& livery) {
    const Model poleCap = Dome(livery.metal, 0.15f, 8);
    const Model scissors = ScissorHalf(kRed).Turn(0, 0, 27);
    return {
        SalonChair(livery),
        Cabinet(livery, kCounterSize).At(kCounterPlace),
        Mirror(livery).Turn(6, 0, 0).At(0.05f, 1.2f, 0.88f),
        Model{scissors, scissors.Scale(-1, 1, 1).At(0, 0, 0.02f)}.Turn(kSignLean, 0, -62).At(0.08f, 1.86f, 0.86f),
        Model{Cylinder(livery.metal, 0.15f, 0.1f).At(0, -0.1f, 0), poleCap.At(0, kBarberPoleHeight, 0)}.At(
            kBarberPolePlace),
        Bottle(kTeal).Scale(0.7f).At(0.56f, kCounterSize.y, 0.72f),
    };
}

Model BarberPole(const Livery&) {
    const Color stripes[] = {kRed, kWhite, kBlue, kWhite};
    Model pole;
    for (int i = 0; i < 4; ++i) {
        pole += Surface(stripes[i], 2, 8,
                        [i](float u, float v) { return OnHelix(0.125f, (i + u) / 4 + v, v * kBarberPoleHeight); });
    }
    return pole;
}

Model HairWashBody(const Livery& livery) {
    const Model shower{
        Tube(livery.metal, {{0, 0.6f, 0.98f}, {0, 1.6f, 1}, {0, 1.88f, 0.95f}, {0, 2.02f, 0.8f}, {0, 1.98f, 0.66f}},
             0.05f),
        Model{Dome(livery.main, 0.26f), Cone(kWhite, 0.24f, 0.27f, 0.06f, 10).At(0, -0.06f, 0)}.Turn(30, 0, 0).At(
            0, 1.8f, 0.58f),
    };
    const Model drop = Lathe(kWater, {{0, 0}, {0.06f, 0.05f}, {0, 0.2f}}, 5);
    return {
        RoundedBox(livery.cabinet, {0.7f, 0.3f, 0.8f}).At(0, 0.12f, -0.2f),
        Seat(livery).At(0, 0, -0.22f),
        RoundedBox(livery.main, {0.66f, 0.16f, 0.36f}, 0.07f).Turn(-22, 0, 0).At(0, 0.26f, -0.62f),
        RoundedBox(livery.main, {0.68f, 0.5f, 0.16f}, 0.07f).Turn(32, 0, 0).At(0, 0.55f, 0.08f),
        Cylinder(livery.main, 0.36f, 0.55f).At(0, 0, 0.55f),
        Basin(livery.soft, kWhite, 0.52f, 0.36f).Scale(1.2f, 1, 0.92f).At(0, 0.52f, 0.54f),
        shower,
        Model{drop.At(0.17f, 0, 0).Pair(), drop.At(0, -0.1f, -0.04f)}.At(0, 1.42f, 0.55f),
        Crest(livery).Scale(1.1f).Turn(8, 0, 0).At(0, 1.05f, 1.06f),
    };
}

Model Suds(const Livery&) {
    return Foam();
}

Model HairDyeBody(const Livery& livery) {
    Model rainbow;
    float radius = 0.72f;
    for (const Color color : {kRed, kYellow, kGreen, kBlue}) {
        rainbow += Arc(color, radius, 0.068f);
        radius -= 0.11f;
    }
    const Model cloud{Dome(kWhite, 0.2f, 6).At(0.62f, 0, 0), Dome(kWhite, 0.16f, 6).At(0.42f, 0, -0.04f)};
    return {
        SalonChair(livery),
        Cabinet(livery, {1.5f, 0.9f, 0.46f}).At(kCounterPlace),
        rainbow.Scale(1, 1.35f, 1).Turn(kSignLean / 2, 0, 0).At(0, 0.95f, 0.86f),
        cloud.At(0, 0.9f, 0.84f).Pair(),
    };
}

Model DyeBottles(const Livery&) {
    return {Bottle(kRose).At(-0.24f, 0, 0), Bottle(kPurple).Scale(1.15f), Bottle(kTeal).At(0.24f, 0, 0)};
}

Model Ringlet(Color color) {
    constexpr int kSteps = 18;
    std::vector<Vec3> path;
    for (int i = 0; i <= kSteps; ++i) {
        const float share = static_cast<float>(i) / kSteps;
        path.push_back(OnHelix(Lerp(0.15f, 0.08f, share), 3 * share, share * 0.75f));
    }
    return Tube(color, path, 0.045f, 4);
}

Model PermBody(const Livery& livery) {
    const Model trolley{
        Puck(livery.cabinet, 0.24f, 0.55f, 8).Fade(livery.soft),
        Ringlet(kOrange).At(0, 0.54f, 0),
    };
    return {
        SalonChair(livery),
        Lathe(livery.metal, {{0.26f, 0}, {0.07f, 0.12f}, {0.07f, 1.2f}}, 6).At(0, 0, 0.78f),
        Tube(livery.metal, {{0, 1.15f, 0.78f}, {0, 1.45f, 0.76f}, {0, 1.6f, 0.62f}}, 0.07f, 6),
        trolley.At(0.62f, 0, 0.68f).Pair(),
    };
}

Model DryerHood(const Livery& livery) {
    const Model hood{
        Lathe(kWhite, {{0.42f, 0.02f}, {0.47f, -0.05f}, {0.52f, 0.02f}, {0.5f, 0.12f}}, 12),
        Lathe(Lighter(livery.main, 0.25f), {{0.5f, 0.1f}, {0.47f, 0.3f}, {0.34f, 0.5f}, {0.14f, 0.6f}}, 12)
            .Fade(livery.main),
        Lathe(livery.soft, {{0, 0.4f}, {0.42f, 0.02f}}, 12),
        Puck(livery.metal, 0.16f, 0.1f, 8).At(0, 0.57f, 0),
        Decal(kButter, OvalOutline(0.055f, 0.055f, 6)).Turn(10, 0, 0).At(0, 0.22f, -0.495f).Ring(8),
    };
    return hood.Turn(32, 0, 0).At(0, -0.22f, -0.5f);
}

} // namespace

MachineDesign HairCutDesign() {
    return {.plainColor = kCoral,
            .body = HairCutBody,
            .movingPart = BarberPole,
            .pivot = kBarberPolePlace,
            .working = {.turn = Revolve(kUp)}};
}

MachineDesign HairWashDesign() {
    return {
        .plainColor = kCoral,
        .body = HairWashBody,
        .movingPart = Suds,
        .pivot = {0, 0.8f, 0.52f},
        .resting = {.size = 0.55f},
        .working = {.move = Swing({0, 0.06f, -0.06f}, {0, 0.14f, -0.06f}, 4), .turn = Revolve(kUp), .size = 1.08f},
        .cycleSeconds = 2.5f,
    };
}

MachineDesign HairDyeDesign() {
    return {
        .plainColor = kCoral,
        .body = HairDyeBody,
        .movingPart = DyeBottles,
        .pivot = {0, 0.9f, 0.68f},
        .working = {.move = Swing(kZero, {0, 0.14f, 0}, 2), .turn = Swing({0, 0, -10}, {0, 0, 10})},
    };
}

MachineDesign PermDesign() {
    return {
        .plainColor = kPink,
        .body = PermBody,
        .movingPart = DryerHood,
        .pivot = {0, 1.6f, 0.62f},
        .resting = {.turn = Vec3{24, 0, 0}},
        .working = {.turn = Swing({0, 0, -2.5f}, {0, 0, 2.5f}, 5)},
    };
}

} // namespace Game::Orchidia

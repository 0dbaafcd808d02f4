/*
 * Composes the salon's shared furniture and props from primitive shapes, each function returning a
 * `Model` for its caller to scale, turn and place. A `Livery` colours the furniture, while the
 * small props take single colours or have fixed ones. `SalonChair` builds on `Seat`, and
 * `SignPost` frames a flat sign that is passed in. Parts are drawn around their own origin and
 * moved last, so the order of chained transforms matters.
 */
#include "apps/salon/models/fittings.h"

#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"

namespace Game::Orchidia {

using namespace Palette;

Model Seat(const Livery& livery) {
    return {
        Cushion(livery.main, {0.74f, 0.2f, 0.64f}, 0.09f).At(0, 0.33f, 0.02f).Fade(Darker(livery.main)),
        RoundedBox(livery.cabinet, {0.16f, 0.3f, 0.56f}, 0.07f).At(0.4f, 0.44f, 0.05f).Fade(livery.soft).Pair(),
    };
}

Model SalonChair(const Livery& livery) {
    // Drawn upwards from about its lower edge, so that the turn below tips the back about that
    // edge. The crest at z 0.12 stays clear of the cushion's rear face at 0.09.
    const Model back{
        Cushion(Lighter(livery.main, 0.12f), {0.72f, 0.62f, 0.18f}, 0.09f)
            .At(0, 0.28f, 0)
            .Fade(Darker(livery.main, 0.1f)),
        Crest(livery).At(0, 0.36f, 0.12f),
    };
    return {
        Lathe(livery.metal, {{0.4f, 0}, {0.36f, 0.05f}, {0.09f, 0.1f}, {0.09f, 0.25f}}),
        Seat(livery),
        back.Turn(8, 0, 0).At(0, 0.36f, 0.3f),
    };
}

Model Cabinet(const Livery& livery, Vec3 size) {
    const Model door{
        Decal(livery.soft, RoundedOutline(size.x * 0.4f, size.y * 0.6f, 0.05f, 1)),
        Decal(livery.metal, OvalOutline(0.035f, 0.035f, 5)).At(-size.x * 0.14f, 0.04f, -0.005f),
    };
    // The body is 0.06 shallower than `size`, so its front lies at 0.03 - size.z / 2. The doors
    // stand 0.005 before it and the knobs another 0.005, which keeps flat faces from sharing a
    // plane.
    return {
        Box(livery.cabinet, size - Vec3{0.08f, 0.04f, 0.06f}).At(0, size.y / 2 - 0.02f, 0),
        door.At(size.x * 0.22f, size.y * 0.45f, 0.025f - size.z / 2).Pair(),
        RoundedBox(livery.main, {size.x, 0.09f, size.z}).At(0, size.y - 0.045f, 0),
    };
}

Model Basin(Color side, Color rim, float radius, float height) {
    constexpr int kSides = 14;
    constexpr float kRim = 0.12f;
    // The rim's lower edges and the water share this level. With radius 0.46 and height 0.56 it is
    // 0.49, and the water's disc of 0.35 overlaps the rim's inner edge at 0.34, so no gap shows.
    // `radius` must exceed `kRim`.
    const float waterLevel = height - 0.07f;
    return {
        Lathe(side, {{radius * 0.72f, 0}, {radius * 0.93f, height * 0.4f}, {radius - 0.02f, height - 0.05f}}, kSides)
            .Fade(Darker(side)),
        Lathe(rim,
              {{radius, waterLevel},
               {radius - 0.02f, height - 0.01f},
               {radius - kRim + 0.02f, height},
               {radius - kRim, waterLevel}},
              kSides),
        Lathe(Lighter(kWater, 0.35f), {{radius - kRim + 0.01f, waterLevel}, {0, waterLevel + 0.005f}}, kSides)
            .Fade(Lerp(kWater, kBlue, 0.3f)),
    };
}

Model SignPost(const Livery& livery, const Model& sign, float height) {
    // The sign is centred before it is scaled and pushed forward afterwards, so that the push
    // isn't halved too. A sign 0.08 thick becomes 0.04, and its back just touches the white face
    // at -0.04.
    const Model plaque{
        Extrude(livery.main, OvalOutline(0.5f, 0.5f, 16), 0.07f),
        Decal(kWhite, OvalOutline(0.44f, 0.44f, 16)).At(0, 0, -0.04f),
        sign.At(0, -0.45f, 0).Scale(0.82f, 0.82f, 0.5f).At(0, 0, -0.06f),
    };
    return {
        Lathe(livery.metal, {{0.2f, 0}, {0.05f, 0.1f}, {0.05f, height - 0.4f}}, 5),
        plaque.Turn(kSignLean, 0, 0).At(0, height, 0.12f),
    };
}

Model Foam() {
    const auto suds = [](float radius) { return Dome(kWhite, radius, 6).Fade(kIce); };
    return Model{suds(0.17f).At(0, 0, 0.36f), suds(0.11f).At(0.27f, 0, 0.3f)}.Ring(4);
}

Model Bottle(Color color) {
    return {
        Lathe(Lighter(color, 0.15f), {{0.115f, 0}, {0.125f, 0.25f}, {0.05f, 0.35f}}, 7).Fade(color),
        Lathe(kWhite, {{0.065f, 0.33f}, {0.06f, 0.41f}, {0, 0.52f}}, 5),
    };
}

Model NailPolish(Color color, Color cap) {
    return {
        Lathe(Lighter(color, 0.2f), {{0.24f, 0}, {0.3f, 0.14f}, {0.25f, 0.38f}, {0.1f, 0.48f}}, 8)
            .Fade(Darker(color, 0.1f)),
        Lathe(cap, {{0.135f, 0.46f}, {0.085f, 1}, {0, 1}}, 6),
    };
}

Model ScissorHalf(Color handle) {
    return {
        Extrude(kCloud, {{-0.04f, -0.2f}, {0.04f, -0.2f}, {0.11f, 0.12f}, {0.07f, 0.42f}, {-0.04f, 0.58f}}, 0.04f)
            .Fade(kSlate),
        Torus(handle, 0.11f, 0.042f, 8, 3).Turn(90, 0, 0).At(-0.02f, -0.3f, 0),
    };
}

Model Curler(Color color) {
    return Model{Cylinder(color, 0.085f, 0.26f, 6).At(0, -0.13f, 0), Cylinder(kWhite, 0.05f, 0.3f, 4).At(0, -0.15f, 0)}
        .Turn(0, 0, 90);
}

Model Sun() {
    const Model face{
        Decal(kCocoa, OvalOutline(0.025f, 0.04f, 6)).At(0.09f, 0.05f, 0).Pair(),
        Decal(kRed, {{-0.09f, -0.05f}, {0.09f, -0.05f}, {0.05f, -0.12f}, {-0.05f, -0.12f}}),
    };
    return {
        Puff(kOrange, StarOutline(0.42f, 0.27f, 10), 0.08f),
        Decal(kYellow, OvalOutline(0.25f, 0.25f)).At(0, 0, -0.045f),
        face.At(0, 0, -0.05f),
    };
}

} // namespace Game::Orchidia

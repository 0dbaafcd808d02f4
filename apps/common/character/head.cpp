/*
 * Builds heads, hairdos and headwear out of simple shapes around the centre of the head. Flat
 * features and curls are modelled at the origin, and OnHead then carries them to a spot on the
 * sphere given by yaw and pitch. Most hairdos start with Scalp, a shell whose lower edge follows a
 * table of angles, and add locks or balls to it. Paired features are placed on one side first and
 * then mirrored.
 */
#include "apps/common/character/head.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"

namespace Game {
namespace {

using namespace Palette;

constexpr float kHairDepth = 0.045f;
// Eyes and spectacle lenses share this direction, so glasses stay centred on the eyes when it
// changes.
constexpr float kEyeYaw = 23;
constexpr float kEyePitch = 1;
/// Keeps one decal clear of the one below it.
constexpr float kLayer = 0.004f;

/// How far down hair reaches, in degrees above the ears, at even steps from the parting to the nape.
using Hairline = std::array<float, 9>;

// Nine entries over half a turn are 22.5 degrees apart: the first is above the nose, the fifth
// over the ear and the last at the nape.
constexpr Hairline kCropped{32, 36, 36, 12, 4, -18, -32, -36, -36};
constexpr Hairline kTiedBack{50, 36, 24, 0, -12, -28, -40, -45, -45};

/// `hang` runs from 0, for hair that hugs the head below the ears, to 1, for hair that falls straight.
Model Scalp(Color color, const Hairline& hairline, float hang) {
    constexpr int kRows = 6;
    constexpr int kSteps = std::tuple_size_v<Hairline> - 1;
    const auto point = [&](float u, float v) {
        // DeltaAngle folds the full turn into two mirrored halves. For u = 0.8, 288 degrees
        // becomes 72 and the step 3.2, so kCropped gives a hem of 12 + 0.2 * (4 - 12) = 10.4
        // degrees.
        const float step = std::abs(DeltaAngle(0, 360 * u)) / 180 * kSteps;
        // At the nape the step is exactly 8, and its upper neighbour would lie past the table. The
        // limit takes entries 7 and 8 with a blend of 1 instead.
        const int before = std::min(static_cast<int>(step), kSteps - 1);
        const float hem = Lerp(hairline[before], hairline[before + 1], step - before);
        // The lowest row folds inward and gives the hair its thickness.
        const float unfolded = Clamp01(v * kRows);
        // Row 1 lies on the hem and row 6 on the crown at 90 degrees; row 0 belongs to the fold.
        const float pitch = Lerp(hem, 90.0f, InverseLerp(1, kRows, v * kRows)) * kDegToRad;
        const Vec2 round{std::cos(pitch), std::sin(pitch)};
        // Below the ears the straight profile keeps its full radius and drops by the pitch in
        // radians. The nape of Long, at -95 degrees with a hang of 0.85, ends about 0.57 below the
        // centre and 0.31 out. With a hang of 0 its cosine would be negative and carry it past the
        // axis.
        const Vec2 profile = (pitch < 0 ? Lerp(round, Vec2{1, pitch}, hang) : round) * (kHeadRadius + kHairDepth);
        const float radius = profile.x * Lerp(0.7f, 1.0f, unfolded);
        return Vec3{radius * std::sin(2 * kPi * u), profile.y * Lerp(0.92f, 1.0f, unfolded),
                    radius * std::cos(2 * kPi * u)};
    };
    return Surface(color, 2 * kSteps, kRows, point);
}

/// A lock that swells and ends in a point, along +y.
Model Lock(Color color, float radius, float length) {
    return Lathe(color,
                 {{0, -length * 0.12f},
                  {radius * 0.7f, 0},
                  {radius, length * 0.3f},
                  {radius * 0.75f, length * 0.68f},
                  {0, length}},
                 7);
}

Model Curls(Color color) {
    // Each curl gets its shading here, before it is placed, which is why Hair does not fade this
    // style again.
    const Model curl = Ball(Lighter(color, 0.12f), 0.155f, 6).Fade(Darker(color, 0.25f));
    Model curls = OnHead(curl, 0, 90, 0.04f);
    for (const float yaw : {0, 55, 115, 180, 245, 305}) {
        curls += OnHead(curl, yaw, 52, 0.035f);
    }
    // The lower curls begin at a yaw of 72, so the face stays clear.
    for (const float yaw : {72, 115, 158}) {
        curls += OnHead(curl, yaw, 10, 0.03f).Pair();
    }
    return {curls, OnHead(curl, 90, -28, 0.02f).Pair(), OnHead(curl, 150, -30, 0.02f).Pair()};
}

Model Hairdo(HairStyle style, Color color) {
    switch (style) {
        case HairStyle::Short: return Scalp(color, kCropped, 0);
        case HairStyle::Quiff:
            return {
                Scalp(color, kCropped, 0),
                OnHead(Lock(color, 0.115f, 0.46f).At(0, -0.22f, 0).Turn(0, 0, 75), 0, 48, 0.03f),
            };
        // The fringe stays above 20 degrees as far as 45 degrees from the nose, then falls to -38
        // by 67.5, so the hair frames the face.
        case HairStyle::Bob: return Scalp(color, {28, 27, 24, -38, -46, -48, -48, -48, -48}, 0.85f);
        case HairStyle::Long: return Scalp(color, {54, 36, 16, -52, -58, -72, -88, -95, -95}, 0.85f);
        case HairStyle::Ponytail:
            // The lock is turned before it is moved, since turns are about the origin. At -140
            // degrees about x its tip points down and back.
            return {Scalp(color, kTiedBack, 0), Lock(color, 0.16f, 0.6f).Turn(-140, 0, 0).At(0, 0.27f, -0.3f)};
        case HairStyle::Pigtails:
            return {Scalp(color, kTiedBack, 0),
                    Lock(color, 0.13f, 0.46f).Turn(0, 0, -145).At(0.32f, 0.16f, -0.06f).Pair()};
        case HairStyle::Bun: return {Scalp(color, kTiedBack, 0), OnHead(Ball(color, 0.16f), 180, 72, 0.14f)};
        case HairStyle::Curls: return {Ball(color, kHeadRadius, 8).At(0, 0.04f, -0.05f), Curls(color)};
    }
    return {};
}

Model Eye(Face face) {
    if (face == Face::Asleep) {
        return Decal(kInk, {{-0.06f, 0.015f}, {0, -0.005f}, {0.06f, 0.015f}, {0.03f, -0.03f}, {-0.03f, -0.03f}});
    }
    // OnHead turns -z outward, so a negative z lifts the highlight off the pupil. The same half
    // turn swaps left and right, which puts the lash, at negative x here, on the outer side of the
    // eye.
    Model eye{
        Decal(kInk, OvalOutline(0.047f, 0.066f, 10)),
        Decal(kWhite, OvalOutline(0.018f, 0.02f, 5)).At(0.01f, 0.026f, -kLayer),
    };
    if (face == Face::Lashes) {
        eye += Decal(kInk, {{-0.03f, 0.045f}, {-0.076f, 0.036f}, {-0.04f, 0.008f}});
    }
    return eye;
}

Model Spectacles(const Model& lens, Color frame) {
    return {OnHead(lens, kEyeYaw, kEyePitch, 0.03f).Pair(), OnHead(Box(frame, {0.1f, 0.025f, 0.02f}), 0, 4, 0.03f)};
}

} // namespace

Model OnHead(const Model& model, float yaw, float pitch, float lift) {
    // The half turn points -z outward, the move takes the model to the surface in front, and the
    // last turn swings it into place. Pitch is negated because a positive turn about x would tip
    // the front down. With a yaw of 90 and neither pitch nor lift, the model lands at {0.32, 0,
    // 0}.
    return model.Turn(0, 180, 0).At(0, 0, kHeadRadius + lift).Turn(-pitch, yaw, 0);
}

Model FromScalp(const Model& model, float yaw, float pitch, float lift) {
    // Takes +y to -z, the side that OnHead faces outward.
    return OnHead(model.Turn(-90, 0, 0), yaw, pitch, lift);
}

Model Head(Color skin, Face face) {
    const Outline smile{{-0.055f, 0.015f}, {0.055f, 0.015f}, {0.035f, -0.025f}, {0, -0.038f}, {-0.035f, -0.025f}};
    return {
        Ball(skin, kHeadRadius, 10),
        OnHead(Eye(face), kEyeYaw, kEyePitch, kLayer).Pair(),
        OnHead(Decal(Lerp(skin, kRose, 0.4f), OvalOutline(0.052f, 0.035f, 6)), 39, -15).Pair(),
        OnHead(Decal(Darker(kRed), smile), 0, -16, kLayer),
    };
}

Model Hair(HairStyle style, Color color) {
    // Lightening first leaves the top brighter than `color`, while the fade darkens towards the
    // lowest point.
    const Model hair = Hairdo(style, Lighter(color, 0.06f));
    return style == HairStyle::Curls ? hair : hair.Fade(Darker(color, 0.35f));
}

Model HeadwearModel(Headwear headwear, Color color) {
    const Model crown = Dome(color, 0.36f, 12).Scale(1, 0.8f, 1);
    // Moving before turning tilts the hat about the centre of the head, so it slides back over the
    // skull rather than tipping in place.
    const auto worn = [](const Model& hat) { return hat.At(0, 0.15f, 0).Turn(-16, 0, 0); };
    switch (headwear) {
        case Headwear::None: return {};
        case Headwear::Cap:
            return worn({
                crown,
                Dome(kWhite, 0.22f, 8).Scale(1.2f, 0.25f, 1).Turn(-8, 0, 0).At(0, 0.02f, 0.31f),
                Dome(kWhite, 0.05f, 5).At(0, 0.27f, 0),
            });
        case Headwear::HardHat:
            return worn({
                crown,
                Cone(color, 0.41f, 0.33f, 0.05f, 12).At(0, 0, 0.03f),
                Arc(Lighter(color), 0.3f, 0.05f, 150, 5).Turn(0, 90, 0).Scale(1, 0.88f, 1.1f),
            });
        case Headwear::Bow: {
            const Model loop =
                Lathe(color, {{0.03f, 0}, {0.125f, 0.19f}, {0.08f, 0.26f}, {0, 0.27f}}, 6).Scale(1, 1, 0.6f);
            return Model{loop.Turn(0, 0, -72).Pair(), Ball(Lighter(color), 0.065f, 6)}.Turn(20, 0, 0).At(0, 0.39f,
                                                                                                         -0.12f);
        }
        case Headwear::Glasses: return Spectacles(Torus(color, 0.09f, 0.016f, 8, 3).Turn(90, 0, 0), color);
        case Headwear::Sunglasses:
            // The dark oval is smaller and one layer further out, which leaves a coloured rim.
            return Spectacles({Decal(color, OvalOutline(0.12f, 0.105f, 8)),
                               Decal(kInk, OvalOutline(0.092f, 0.078f, 8)).At(0, 0, -kLayer)},
                              color);
    }
    return {};
}

} // namespace Game

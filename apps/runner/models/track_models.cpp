/*
 * Builds the obstacles, gates and landmarks of the road from simple shapes that are coloured,
 * moved, repeated and merged into one Model each. Nothing moves or collides here: the functions
 * only return shapes. Measures that other code may need, such as the gate's height or the
 * sweeper's reach, come from the header, so change them there and not in a model. The road's
 * surface is at height 0 and the sea lies below it, at a negative kSeaLevel.
 */
#include "apps/runner/models/track_models.h"

#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"
#include "apps/runner/course/course.h"

namespace Game {
namespace {

using namespace Palette;

constexpr float kRoadside = kRoadWidth / 2 + 0.35f;

/// Lies along x, centred, in red and white.
Model StripedPole(float length, float radius, int stripes) {
    // A length of 1.8 in 5 stripes gives 0.36 each. An odd number of stripes makes both ends red.
    const float stripe = length / static_cast<float>(stripes);
    Model pole;
    for (int i = 0; i < stripes; ++i) {
        pole += Cylinder(i % 2 == 0 ? kRed : kWhite, radius, stripe).At(0, stripe * static_cast<float>(i), 0);
    }
    // The stripes were stacked upwards from 0. The pole is centred while it still stands; after
    // the turn, the same shift would lower it instead of centring it.
    return pole.At(0, -length / 2, 0).Turn(0, 0, 90);
}

/// Points along +z from `distance` on.
Model Spike(float distance) {
    return Cone(kWhite, 0.17f, 0, 0.34f, 6).Laid().At(0, 0, distance);
}

/// Rises from the sea to `height` above the road.
Model Pile(Color color, float radius, float height) {
    // Subtracting the negative sea level adds the depth: with the sea at -3, a pile to 1.5 would
    // be 4.5 long.
    return Cylinder(color, radius, height - kSeaLevel).At(0, kSeaLevel, 0).Fade(Darker(color));
}

// The string starts at the model's origin, so balloons that are merged without moving them appear
// tied at one point.
Model Balloon(Color color, Vec3 at) {
    return {Ball(Lighter(color, 0.2f), 0.48f, 10).Scale(1, 1.15f, 1).Fade(color).At(at),
            Tube(kWhite, {kZero, at}, 0.02f, 3)};
}

} // namespace

Model GemModel() {
    return Lathe(Lighter(kWater, 0.35f), {{0, -0.36f}, {0.38f, 0.1f}, {0.23f, 0.3f}, {0, 0.3f}}, 6)
        .Fade(kBlue)
        .Faceted();
}

// The poles lie 0.12 nearer to the runner than the posts, and at 1.8 long they stick out 0.15 past
// the post centres at 0.75.
Model BarrierModel() {
    return {
        Model{RoundedBox(kNavy, {0.2f, 1.15f, 0.2f}).At(0, 0.58f, 0),
              RoundedBox(kNavy, {0.3f, 0.14f, 0.7f}).At(0, 0.07f, 0), Ball(kGold, 0.16f).At(0, 1.25f, 0)}
            .At(0.75f, 0, 0)
            .Pair(),
        StripedPole(1.8f, 0.17f, 5).Row(2, {0, 0.46f, 0}).At(0, 0.66f, -0.12f),
    };
}

Model BumperModel() {
    // Each layer of the eye lies 0.01 further forward than the one below, or they would fight for
    // the same depth. The brow is tilted on one eye only; Pair mirrors it, which makes the frown.
    const Model eye{Decal(kWhite, OvalOutline(0.19f, 0.21f)),
                    Decal(kInk, OvalOutline(0.09f, 0.11f)).At(-0.03f, -0.03f, -0.01f),
                    Decal(kInk, RoundedOutline(0.46f, 0.12f, 0.05f)).Turn(0, 0, 22).At(0, 0.2f, -0.02f)};
    // The block is 1.1 deep, so its front is at -0.55. The face sits at -0.56, just clear of it.
    return {
        Cushion(kCoral, {1.4f, 1.3f, 1.1f}, 0.2f).Fade(kRed).At(0, 0.67f, 0),
        eye.At(0.27f, 0.8f, -0.56f).Pair(),
        Decal(kInk, RoundedOutline(0.5f, 0.12f, 0.05f)).At(0, 0.38f, -0.56f),
        Spike(0.68f).Row(2, {0, 0.5f, 0}).Turn(0, 90, 0).At(0, 0.67f, 0).Pair(),
    };
}

// The balls are centred at 1.4 with a radius of 0.29, so the tips extend to 1.69, a little beyond
// kSweeperReach.
Model SweeperModel() {
    return {
        Puck(kNavy, 0.55f, 0.2f),
        Cylinder(kSteel, 0.22f, 1),
        Ball(kGold, 0.3f).At(0, 1.05f, 0),
        StripedPole(2 * kSweeperReach, 0.2f, 7).At(0, 0.62f, 0),
        Ball(kRed, 0.29f).At(kSweeperReach - 0.1f, 0.62f, 0).Pair(),
    };
}

Model SpinningTopModel() {
    return {
        Lathe(kCoral, {{0, 0}, {0.62f, 0.55f}, {0.66f, 0.8f}, {0.4f, 1.05f}, {0, 1.1f}}, 12).Fade(kRed),
        Cylinder(kNavy, 0.08f, 0.4f).At(0, 1.05f, 0),
        Ball(kGold, 0.17f).At(0, 1.5f, 0),
        Spike(0.6f).Ring(6).At(0, 0.68f, 0),
    };
}

// The pole is exactly as long as the distance between the two piles, so a change to the 0.3 needs
// twice that change in the 0.6.
Model PendulumFrameModel() {
    return {
        Model{Pile(kNavy, 0.2f, kPendulumHeight), Ball(kGold, 0.34f).At(0, kPendulumHeight, 0)}
            .At(kRoadside + 0.3f, 0, 0)
            .Pair(),
        StripedPole(2 * kRoadside + 0.6f, 0.15f, 9).At(0, kPendulumHeight, 0),
    };
}

// Hung at kPendulumHeight, the ball's centre swings down to 4.6 - 3.7 = 0.9 and its underside to
// 0.25 above the road. The spikes start at 0.58, inside the radius of 0.65, which hides their
// bases.
Model PendulumModel() {
    return {
        Ball(kGold, 0.28f),
        Tube(kSlate, {kZero, {0, -kPendulumLength, 0}}, 0.07f),
        Model{Ball(kCoral, kPendulumRadius, 12).Fade(kRed), Spike(0.58f).Ring(6).Laid(), Spike(0.58f).Turn(0, 180, 0)}
            .At(0, -kPendulumLength, 0),
    };
}

// The posts end 0.02 and the beam 0.01 short of half the width, so gates side by side don't touch.
Model GateFrameModel(float width) {
    return {
        RoundedBox(kWhite, {0.16f, kGateHeight, 0.22f}).At(width / 2 - 0.1f, kGateHeight / 2, 0).Pair(),
        RoundedBox(kWhite, {width - 0.02f, 0.6f, 0.3f}, 0.08f).At(0, kGateHeight - 0.1f, 0),
    };
}

// Runs from the road up to 2.5, where the beam covers its upper edge, and sideways to the middle
// of each post, so no gap shows round the pane.
Model GatePaneModel(float width) {
    return Decal(kWhite.WithAlpha(0.35f), RoundedOutline(width - 0.2f, kGateHeight - 0.2f, 0.02f, 1))
        .At(0, kGateHeight / 2 - 0.1f, 0)
        .Fade(kWhite.WithAlpha(0.85f));
}

// The leaf is built around its middle and then moved by half its length, 1.45. That puts the hinge
// at the origin, and a plain turn of the object swings it like a gate.
Model SwingLeafModel() {
    const Vec3 size = kSwingLeafSize;
    return Model{
        Extrude(kYellow, ArchOutline(0.38f, size.y, 4), size.z).Fade(kGold).Row(6, {0.47f, 0, 0}),
        Box(kOrange, {size.x, 0.16f, 0.1f}).Row(2, {0, 0.55f, 0}).At(0, -0.06f, -0.1f),
    }
        .At(size.x / 2, 0, 0);
}

Model SwingPostModel() {
    return {Pile(kOrange, 0.19f, 1.7f), Ball(kYellow, 0.27f).At(0, 1.85f, 0)};
}

// Five bands, each 0.33 further out than the last. The clouds stand near the middle of the bands'
// feet and cover them.
Model RainbowModel() {
    constexpr float kBand = 0.22f;
    Model rainbow;
    float radius = kRoadside + 1;
    for (const Color color : {kPurple, kBlue, kGreen, kYellow, kCoral}) {
        rainbow += Arc(Lighter(color, 0.15f), radius, kBand, 180, 16);
        radius += 1.5f * kBand;
    }
    const Model cloud{Ball(kWhite, 1, 10), Ball(kWhite, 0.7f).At(0, -0.25f, 0.85f).Ring(4)};
    return {rainbow, cloud.Fade(kIce).At(kRoadside + 1.75f, -0.2f, 0).Pair()};
}

// Measured in squares, the centres of the columns run from -4.5 to 4.5, which fills the road
// exactly. The rows are laid from the origin towards the runner.
Model FinishModel() {
    constexpr int kColumns = 10;
    constexpr float kSquare = kRoadWidth / kColumns;
    Model line;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            line += Box((row + column) % 2 == 0 ? kInk : kWhite, {kSquare, 0.04f, kSquare})
                        .At((static_cast<float>(column) + 0.5f) * kSquare - kRoadWidth / 2, 0,
                            -static_cast<float>(row) * kSquare);
        }
    }
    const Model balloons{Balloon(kRose, {-0.35f, 1.3f, 0}), Balloon(kYellow, {0.45f, 1.6f, -0.2f}),
                         Balloon(kBlue, {0, 2.2f, 0.3f})};
    return {line, Model{Pile(kWhite, 0.2f, 1.5f), Ball(kGold, 0.28f).At(0, 1.5f, 0), balloons.At(0, 1.6f, 0)}
                      .At(kRoadside, 0, 0)
                      .Pair()};
}

// Fills the space from the sea up to the road: the negated sea level is the height, and half of it
// is how far the centre lies below 0.
Model ScoreBoxModel() {
    return RoundedBox(kWhite, {kTileSize, -kSeaLevel, kScoreBlockLength}, 0.1f).At(0, kSeaLevel / 2, 0);
}

Model ScoreWalkModel() {
    return {ScoreBoxModel(), Decal(kButter, StarOutline(0.6f, 0.3f)).Laid().At(0, 0.01f, 0)};
}

} // namespace Game

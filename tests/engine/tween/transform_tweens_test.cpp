/*
 * Checks the tweens that move, turn and scale a Transform: which space each works in, the route it
 * takes and where it ends. Tests compare the box with values worked out by hand after a set number
 * of frames. Zero-length tweens are used where only the end matters, since one frame completes
 * them.
 */
#include <algorithm>

#include "tests/engine/tween/tween_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using TransformTweensTest = TweenFixture;

TEST_F(TransformTweensTest, EachWorksInItsOwnSpace) {
    // The quarter turn makes the shelf's local z point along world x and its local x along world
    // -z. Local {1, 2, 3} therefore lands at {10 + 3, 20 + 2, 30 - 1}.
    box->SetParent(Object::Create("Shelf", {.at = {10, 20, 30}, .turn = {0, 90, 0}}).GetTransform());
    const struct {
        std::function<void()> start;
        Vec3 position, forward;
    } rows[] = {
        {[&] { MoveTo(box, {1, 2, 3}, 0); }, {1, 2, 3}, kRight},
        {[&] { LocalMoveTo(box, {1, 2, 3}, 0); }, {13, 22, 29}, kRight},
        {[&] { MoveZTo(box, 1, 0); }, {10, 20, 1}, kRight},
        {[&] { LocalMoveXTo(box, 1, 0); }, {10, 20, 29}, kRight},
        {[&] { LocalMoveYTo(box, 1, 0); }, {10, 21, 30}, kRight},
        {[&] { LocalMoveZTo(box, 1, 0); }, {11, 20, 30}, kRight},
        {[&] { LocalJumpTo(box, {0, 0, 2}, 1, 0); }, {12, 20, 30}, kRight},
        {[&] { RotateTo(box, kZero, 0); }, {10, 20, 30}, kForward},
        {[&] { LocalRotateTo(box, {0, 90, 0}, 0); }, {10, 20, 30}, -kForward},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        box->SetLocalPosition(kZero);
        box->SetLocalRotation(kNoRotation);
        row.start();
        RunFrames(1);
        EXPECT_TRUE(Near(box->Position(), row.position));
        EXPECT_TRUE(Near(box->Forward(), row.forward));
    }
}

TEST_F(TransformTweensTest, TurnsTheShortestWayAndOvershootsWithItsEase) {
    RotateTo(box, {0, 0, 350}, 1).From(Vec3{0, 0, 30}).With(Ease::OutBack);
    RunFrames(30);
    // From 30 to 350 the short way is 40 degrees down through zero. OutBack is at about 1.088
    // halfway, so the angle is 30 - 43.5, read back as 346.5.
    EXPECT_NEAR(box->EulerAngles().z, 390 - 40 * Evaluate(Ease::OutBack, 0.5f), 0.05f);
}

TEST_F(TransformTweensTest, JumpsRiseAboveTheLineAndLandOnIt) {
    JumpTo(box, {8, 4, 0}, 3, 1, 2).With(Ease::Linear);
    // Two jumps of height 3 over a line climbing to 4: a quarter through, the line is at 1 and the
    // first jump at its peak, giving 4. Halfway the box touches the line at 2.
    for (const Vec3 expected : {Vec3{2, 4, 0}, Vec3{4, 2, 0}, Vec3{6, 6, 0}, Vec3{8, 4, 0}}) {
        RunFrames(15);
        EXPECT_TRUE(Near(box->Position(), expected, 0.01f));
    }
}

TEST_F(TransformTweensTest, APathPassesItsWaypointsAtAnEvenPace) {
    const Vec3 top{1, 2, 0};
    const Tween flight = MoveThrough(box, {kZero, top, {8, 0, 0}}, 2).With(Ease::Linear);
    std::vector<float> strides;
    float nearestToTop = 1;
    while (!flight.IsDone()) {
        const Vec3 before = box->Position();
        RunFrames(1);
        strides.push_back(Distance(before, box->Position()));
        nearestToTop = std::min(nearestToTop, Distance(top, box->Position()));
    }
    EXPECT_LT(nearestToTop, 0.05f);
    // The straight legs measure about 2.2 and 7.3, so giving each waypoint an equal share of time
    // would make strides differ more than threefold.
    EXPECT_LT(std::ranges::max(strides), 1.3f * std::ranges::min(strides));
    EXPECT_EQ(box->Position(), Vec3(8, 0, 0));

    // A path without length must leave the box in place rather than divide by that length.
    MoveThrough(box, {box->Position()}, 1);
    RunFrames(2);
    EXPECT_EQ(box->Position(), Vec3(8, 0, 0));
}

TEST_F(TransformTweensTest, AShakeFadesOutAndEndsWhereItBegan) {
    const Quat rest = Euler(0, 40, 0);
    box->SetLocalRotation(rest);
    ShakeRotation(box, 1, {.strength = 20});

    const auto widestSwing = [&] {
        float widest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            widest = std::max(widest, Angle(rest, box->LocalRotation()));
        }
        return widest;
    };
    // Each call runs the next half second, so the order matters: the second sees the shake after
    // it has faded to half.
    EXPECT_NEAR(widestSwing(), 20, 2);
    EXPECT_NEAR(widestSwing(), 10, 2);
    EXPECT_EQ(box->LocalRotation(), rest);
}

TEST_F(TransformTweensTest, AShakeRidesOnAnotherTweenOfTheSameProperty) {
    Sequence(box).Append(ScaleTo(box, 11, 1).With(Ease::Linear)).Join(ShakeScale(box, 1, {.strength = 0.5f}));
    RunFrames(6);
    // A tenth of the way from 1 to 11 is 2, and the shake's offset is measured from there, not
    // from the scale at its start.
    EXPECT_NEAR(Distance(box->LocalScale(), Vec3(2)), 0.5f, 1e-2f);
    RunFrames(54);
    EXPECT_TRUE(Near(box->LocalScale(), Vec3(11)));
}

} // namespace
} // namespace Engine

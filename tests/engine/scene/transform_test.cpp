/*
 * Checks how positions, turns and scales pass from parent to child, how a change of parent treats
 * them, and when watchers are told of a move. World values are worked out through the chain of
 * parents, which makes a scale of zero the hard case, because it cannot be divided out again.
 */
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;
using TransformTest = AppTest;

TEST_F(TransformTest, ChildrenFollowTheirParentAndReparentingKeepsTheWorldPose) {
    Object& parent = Object::Create("Parent", {.at = {1, 0, 0}, .turn = {0, 90, 0}, .scale = Vec3{2}});
    Transform& child = parent.AddChild("Child", {.at = {0, 0, 1}}).GetTransform();
    // The offset {0, 0, 1} doubles to {0, 0, 2}, turns to {2, 0, 0} and moves by 1 to {3, 0, 0}.
    EXPECT_TRUE(Near(child.Position(), {3, 0, 0}));

    parent.GetTransform().Translate(kUp);
    EXPECT_TRUE(Near(child.Position(), {3, 1, 0}));
    EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3}));
    // Hanging a parent under its own child would close a loop.
    EXPECT_THROW(parent.GetTransform().SetParent(child), std::invalid_argument);

    child.SetParent(nullptr);
    EXPECT_FALSE(child.Parent());
    EXPECT_TRUE(Near(child.LocalPosition(), {3, 1, 0}));
    EXPECT_TRUE(Near(child.LocalScale(), Vec3{2}));
    EXPECT_TRUE(Near(child.Forward(), kRight));
}

TEST_F(TransformTest, AScaleOfZeroLosesNothing) {
    Object& zone = Object::Create("Zone", {.scale = kZero});
    Transform& label = zone.AddChild("Holder").AddChild("Label", {.at = {1, 2, 3}}).GetTransform();
    // Under a scale of zero no local position can reach this place, so the old one has to stay.
    label.SetPosition({5, 5, 5});
    Transform& bill = Object::Create("Bill", {.at = kUp}).GetTransform();
    bill.SetParent(zone.GetTransform());

    zone.GetTransform().SetLocalScale(1);
    EXPECT_TRUE(Near(label.Position(), {1, 2, 3}));
    EXPECT_TRUE(Near(bill.WorldScale(), kOne));
}

TEST_F(TransformTest, AWatcherHearsOfAParentsMoveOncePerReading) {
    struct Counter final : ITransformWatcher {
        void OnTransformMoved() override { ++moves; }
        int moves = 0;
    } counter;
    Transform& parent = Object::Create("Parent").GetTransform();
    Transform& child = parent.GetObject().AddChild("Child").GetTransform();
    child.Watch(counter);

    parent.SetLocalPosition(kZero);
    // Setting the position it already has is not a move.
    EXPECT_EQ(counter.moves, 0);
    parent.Translate(kUp);
    parent.Translate(kUp);
    EXPECT_EQ(counter.moves, 1);
    // Reading the position arms the watcher for the next move.
    EXPECT_TRUE(Near(child.Position(), {0, 2, 0}));
    parent.Translate(kUp);
    EXPECT_EQ(counter.moves, 2);
    // The counter lives on the stack, so the transform must let go of it before the test ends.
    child.Unwatch(counter);
}

} // namespace
} // namespace Engine

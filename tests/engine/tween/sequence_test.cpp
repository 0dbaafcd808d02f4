/*
 * Checks how a Sequence places its steps in time and plays them as one tween. Most tests build one
 * from fixture slides, run a counted number of frames, then compare the box's position with the
 * callbacks recorded in steps. Frame counts stand for seconds at 60 a second, save where a test
 * sets frameSeconds.
 */
#include <stdexcept>

#include "tests/engine/tween/tween_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using SequenceTest = TweenFixture;

TEST_F(SequenceTest, LaysOutAppendedJoinedAndInsertedStepsAfterItsDelay) {
    Sequence(box)
        .Append(SlideTo(2, 1))
        .Append(Countdown(box, 0.5f))
        .Append(SlideTo(6, 1))
        .Join(MoveYTo(box, 1, 1).With(Ease::Linear).After(0.25f))
        .Insert(0.5f, MoveZTo(box, 4, 2).With(Ease::Linear))
        .After(1)
        .Then(box, Note("done"));

    RunFrames(60);
    EXPECT_TRUE(Near(box->Position(), kZero));
    RunFrames(75);
    // Frame 135 is 2.25 s, or 1.25 s past the delay: x rests at 2 during the countdown, and z is
    // 0.75 s into its 2 s.
    EXPECT_TRUE(Near(box->Position(), {2, 0, 1.5f}));
    RunFrames(45);
    EXPECT_TRUE(Near(box->Position(), {4, 0.25f, 3}));
    RunFrames(44);
    EXPECT_EQ(steps, "");
    RunFrames(1);
    EXPECT_EQ(steps, "done ");
    EXPECT_EQ(box->Position(), Vec3(6, 1, 4));
}

TEST_F(SequenceTest, OneLongFrameSkipsNoStepAndNoCycle) {
    frameSeconds = 0.1;
    const Tween inner = Sequence(box).Append(SlideTo(1, 0.01f).OnStart(box, Note("b")).Then(box, Note("c")));
    Sequence(box)
        .Append(inner)
        .AppendCall(box, Note("d"))
        .Insert(0, Countdown(box, 0).Then(box, Note("x")))
        .Repeat(2)
        .Then(box, Note("e"));
    Sequence(box).Then(box, Note("empty"));

    RunFrames(1);
    // Steps go by start time, each run as far as the frame allows before the next: x shares its
    // start with inner but was added later, while d waits until 0.01 s.
    EXPECT_EQ(steps, "b c x d b c x d e empty ");
}

TEST_F(SequenceTest, EveryCycleReplaysTheSameMotion) {
    const Tween restarting = Sequence(box).Append(SlideTo(2, 0.5f)).Append(SlideTo(8, 0.5f)).Forever();
    RunFrames(135);
    // At 2.25 s the third cycle is a quarter through, halfway from 0 to 2. Reading the start
    // afresh would slide from 8 instead.
    EXPECT_NEAR(X(), 1, 1e-3f);
    RunFrames(30);
    EXPECT_NEAR(X(), 5, 1e-3f);
    restarting.Kill();

    box->SetPosition(kZero);
    Sequence(box).Append(SlideTo(2, 0.5f).Then(box, Note("half"))).Append(SlideTo(8, 0.5f)).BackAndForth();
    RunFrames(105);
    EXPECT_NEAR(X(), 1, 1e-3f);
    RunFrames(15);
    EXPECT_EQ(X(), 0);
    // Heard on the way out only; running back over the same point calls nothing.
    EXPECT_EQ(steps, "half ");
}

TEST_F(SequenceTest, AnEaseThatBouncesBackCallsEachStepOnce) {
    Sequence(box)
        .Append(SlideTo(1, 0.9f).Then(box, Note("first")))
        .Append(SlideTo(2, 0.1f).OnStart(box, Note("second")))
        .With(Ease::OutBounce);
    RunFrames(30);
    // OutBounce first touches 1 near 0.36 s and has fallen back into the first step by 0.5 s, so
    // both callbacks have been passed before.
    EXPECT_NEAR(X(), Evaluate(Ease::OutBounce, 0.5f) / 0.9f, 1e-3f);
    RunFrames(30);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(steps, "first second ");
}

TEST_F(SequenceTest, KillingAStepsTargetLeavesTheRestButKillingTheOwnerEndsAll) {
    Object& owner = Object::Create("Owner");
    Sequence(owner).Append(SlideTo(2, 1).Then(owner, Note("moved"))).Then(owner, Note("done"));
    RunFrames(30);
    KillTweens(box);
    RunFrames(30);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_EQ(steps, "done ");

    // The call kills the very sequence that is running it, so even the zero-length slide due in
    // the same frame must not happen.
    Sequence(owner).AppendCall(owner, [&] { KillTweens(owner); }).Append(SlideTo(9, 0)).Then(owner, Note("again"));
    RunFrames(2);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_EQ(steps, "done ");
}

TEST_F(SequenceTest, RefusesAnEndlessOrAlreadyNestedTween) {
    const Tween step = SlideTo(1, 1);
    const Sequence sequence = Sequence(box).Append(step).Append(Tween());
    EXPECT_THROW(sequence.Append(step), std::invalid_argument);
    EXPECT_THROW(sequence.Append(SlideTo(1, 1).Forever()), std::invalid_argument);
}

} // namespace
} // namespace Engine

/*
 * Checks the life of a single tween: when it reads its start, how delays, loops, eases and time
 * scale shape it, and what ends it early. Callbacks write to the fixture's steps string, so both
 * their order and their absence can be compared. The later tests kill, destroy or throw in the
 * middle of an update, where the system must keep its other tweens running.
 */
#include <stdexcept>

#include "engine/core/color.h"
#include "engine/tween/tween_system.h"
#include "tests/engine/tween/tween_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using TweenTest = TweenFixture;

TEST_F(TweenTest, ReadsItsStartAtTheFirstUpdateAndEasesOutToExactlyItsEnd) {
    const Tween move = MoveTo(box, {0.1f, 0, 0}, 1).Then(box, Note("done"));
    // Moved after the tween was made but before any frame, so the slide must run from 4.1.
    // Halfway, the default ease has covered three quarters of the 4 units, leaving 1.1.
    box->SetPosition({4.1f, 0, 0});

    RunFrames(30);
    EXPECT_NEAR(X(), 1.1f, 1e-3f);
    RunFrames(29);
    EXPECT_FALSE(move.IsDone());
    RunFrames(1);
    EXPECT_TRUE(move.IsDone());
    // Compared exactly: adding the rounded difference to 4.1 could miss 0.1 by a last digit, so
    // the end value itself has to be set.
    EXPECT_EQ(X(), 0.1f);

    RunFrames(2);
    EXPECT_EQ(steps, "done ");
}

TEST_F(TweenTest, FromAppliesAtOnceWhileTheDelayHoldsBackTheRest) {
    ScaleTo(box, 2, 1).From(0).With(Ease::Linear).After(0.5f).OnStart(box, Note("start"));
    // No frame has run yet, so this holds only if From sets the value as it is called.
    EXPECT_EQ(box->LocalScale(), kZero);

    RunFrames(29);
    EXPECT_EQ(steps, "");
    RunFrames(31);
    EXPECT_EQ(steps, "start ");
    EXPECT_TRUE(Near(box->LocalScale(), kOne));
}

TEST_F(TweenTest, OnStartMayPlaceTheTargetAndOnUpdateSeesEveryStep) {
    std::vector<float> seen;
    // The start is read after OnStart has run, so the first of two frames goes halfway from 2 to
    // 4, not from 0. The third frame adds no update.
    SlideTo(4, 2.f / 60).OnStart(box, [&] { box->SetPosition({2, 0, 0}); }).OnUpdate(box, [&] { seen.push_back(X()); });
    RunFrames(3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 3, 1e-3f);
    EXPECT_EQ(seen[1], 4);
}

TEST_F(TweenTest, APausedGameHoldsAllButRealTimeAndZeroLengthTweens) {
    Time::SetScale(0);
    Countdown(box, 0.1f).Then(box, Note("game"));
    Countdown(box, 0.1f).InRealTime().Then(box, Note("real"));
    SlideTo(3, 0).Then(box, Note("zero"));
    // Even a tween of no length waits for the next update before it sets anything.
    EXPECT_EQ(X(), 0);

    RunFrames(1);
    EXPECT_EQ(X(), 3);
    RunFor(1s);
    EXPECT_EQ(steps, "zero real ");
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
    // The checks fall at 1.25 and 2.5 cycles. Running back, the first is a quarter into the
    // return, at 3; an endless one is halfway out again at 2.5, while a plain one has ended at 0
    // after its two cycles.
    const struct {
        std::function<Tween(Tween)> loop;
        float afterOneAndAQuarter, afterTwoAndAHalf;
        bool done;
    } rows[] = {
        {[](Tween tween) { return tween.Repeat(2); }, 1, 4, true},
        {[](Tween tween) { return tween.BackAndForth(); }, 3, 0, true},
        {[](Tween tween) { return tween.Forever(); }, 1, 2, false},
        {[](Tween tween) { return tween.Forever().BackAndForth(); }, 3, 2, false},
    };
    for (const auto& row : rows) {
        box->SetPosition(kZero);
        const Tween tween = row.loop(SlideTo(4, 1));
        RunFrames(75);
        EXPECT_NEAR(X(), row.afterOneAndAQuarter, 1e-3f);
        RunFrames(75);
        EXPECT_NEAR(X(), row.afterTwoAndAHalf, 1e-3f);
        EXPECT_EQ(tween.IsDone(), row.done);
        // An endless row would otherwise go on moving the box during the next one.
        tween.Kill();
    }
}

TEST_F(TweenTest, ACurveServesAsTheEaseOfAnyValue) {
    Color color = kBlack;
    TweenField(box, color, kWhite, 1).With(Curve::Linear(1, 0));
    RunFrames(15);
    EXPECT_NEAR(color.g, 0.75f, 1e-3f);
}

TEST_F(TweenTest, KillingStopsJustTheTweensMeantWhereTheyAre) {
    Object& other = Object::Create("Other");
    const Tween byHandle = Countdown(other, 1).Then(other, Note("handle"));
    Countdown(other, 1).WithId("overlay").Then(other, Note("overlay"));
    Countdown(other, 1).WithId(712).Then(other, Note("712"));
    Countdown(other, 1).WithId(713).Then(other, Note("713"));
    // The box is the target and other merely listens, so KillTweens(box) ends this one and leaves
    // 713 alone.
    SlideTo(2, 1).Then(other, Note("target"));
    RunFrames(30);

    byHandle.Kill();
    KillTweensWithId("overlay");
    KillTweensWithId(712);
    KillTweens(box);
    EXPECT_TRUE(byHandle.IsDone());
    RunFor(1s);
    EXPECT_EQ(steps, "713 ");
    EXPECT_NEAR(X(), 1, 1e-3f);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    // Kills tweens and adds a hundred while the system is in the middle of its update. The slide
    // queued behind must not run in this frame, and the new ones start in the next.
    Countdown(box, 0).Then(box, [&] {
        KillTweens(box);
        for (int i = 0; i < 100; ++i) {
            SlideTo(5, 0);
        }
    });
    SlideTo(1, 0).Then(box, Note("killed before its turn"));
    Object& other = Object::Create("Other");
    Countdown(other, 0).OnUpdate(other, [&] { KillTweens(other); }).Then(other, Note("killed in its last step"));

    RunFrames(1);
    EXPECT_EQ(X(), 0);
    RunFrames(1);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(steps, "");
}

TEST_F(TweenTest, ATweenEndsWithItsTargetAndACallbackWithItsListener) {
    Object& doomed = Object::Create("Doomed");
    const Tween orphan = MoveTo(doomed.GetTransform(), kOne, 1).Then(box, Note("orphan"));
    SlideTo(2, 1).Then(doomed, Note("unheard"));
    // Two ties are cut at once: the first tween loses its target and ends without its callback,
    // the second loses only its listener and still reaches 2.
    doomed.Destroy();

    RunFrames(1);
    EXPECT_TRUE(orphan.IsDone());
    RunFor(1s);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(steps, "");
    EXPECT_EQ(GetApp().Get<TweenSystem>().RunningCount(), 0u);
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItselfAndAFailingSetterItsTween) {
    SlideTo(2, 0.1f).OnStart(box, [] { throw std::runtime_error("callback"); });
    const Tween broken = TweenValue(box, 0, 1, 5, [](float) { throw std::runtime_error("setter"); });
    RunFor(0.2s);
    EXPECT_EQ(X(), 2);
    EXPECT_TRUE(broken.IsDone());
    EXPECT_EQ(TakeLogged("callback"), 1);
    // One message, not one per frame, shows that the tween ended at its first failure.
    EXPECT_EQ(TakeLogged("setter"), 1);
}

// Takes its arguments by value because the coroutine outlives the call, and references to
// temporaries would dangle after the first wait. Awaiting an empty Tween must not hold it up.
Routine AwaitBoth(Tween first, Tween second, std::function<void()> note) {
    co_await Tween();
    co_await first;
    note();
    co_await second;
    note();
}

TEST_F(TweenTest, ARoutineWaitsUntilATweenCompletesOrIsKilled) {
    const Tween endless = Countdown(box, 1).Forever();
    StartRoutine(box, AwaitBoth(SlideTo(1, 0.5f), endless, Note("on")));
    RunFor(0.4s);
    EXPECT_EQ(steps, "");
    RunFor(2s);
    EXPECT_EQ(steps, "on ");
    endless.Kill();
    RunFrames(1);
    EXPECT_EQ(steps, "on on ");
}

} // namespace
} // namespace Engine

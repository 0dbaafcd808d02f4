/*
 * Runs coroutines and timed calls on a Baker and checks in which frame each part happens. Bake
 * appends a word to `story` at each stage and awaits Rise, so the text shows how far the chain has
 * come. Tests start a routine, step frames, and then stop, disable or fail it. Timed calls are
 * counted in `rings`.
 */
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

class Baker final : public Component {
public:
    static void Describe(auto& type) { type.Method("Ring", &Baker::Ring); }
    void Ring() { ++rings; }

    Routine Bake() {
        story += "knead ";
        co_await NextFrame();
        story += "rest ";
        co_await Rise();
        co_await Until([this] { return ovenIsHot; });
        story += "bake ";
        co_await EndOfFrame();
        story += "serve";
    }

    Routine Rise() {
        // The destructor makes the end of this routine visible, whether it finishes, throws or is
        // stopped from outside.
        struct Cloth {
            ~Cloth() { story += "uncover "; }
            std::string& story;
        } const cloth{story};
        co_await Seconds(1);
        if (yeastIsDead) {
            throw std::runtime_error("flat dough");
        }
    }

    // Stops itself while running. The code up to the next wait still executes, and nothing after
    // it does.
    Routine QuitHalfway() {
        StopAllRoutines();
        story += "still here ";
        co_await NextFrame();
        story += "never";
    }

    // Takes the wait by value, so that the routine owns it across its suspension.
    Routine RingAfter(auto wait) {
        co_await std::move(wait);
        Ring();
    }

    std::string story;
    bool ovenIsHot = false;
    bool yeastIsDead = false;
    int rings = 0;
};

class RoutineTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        baker = Object::Create("Bakery").AddComponent<Baker>();
    }

    Ref<Baker> baker;
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame) {
    const Task baking = baker->StartRoutine(baker->Bake());
    baker->StartRoutine(baker->RingAfter(baking));
    // Starting runs the routine at once up to its first wait.
    EXPECT_EQ(baker->story, "knead ");
    // The wait of 1 s begins in frame 1, after "rest", so it is still pending after 60 frames and
    // ends in frame 61.
    RunFrames(60);
    EXPECT_EQ(baker->story, "knead rest ");
    RunFrames();
    EXPECT_EQ(baker->story, "knead rest uncover ");

    baker->ovenIsHot = true;
    RunFrames();
    // "serve" belongs to the same frame as "bake", because that wait only lasts until the frame's
    // end.
    EXPECT_EQ(baker->story, "knead rest uncover bake serve");
    EXPECT_TRUE(baking.IsDone());
    RunFrames();
    EXPECT_EQ(baker->rings, 1);
}

TEST_F(RoutineTest, DeactivationUnwindsTheWholeChainButDisablingDoesNot) {
    const Task baking = baker->StartRoutine(baker->Bake());
    baker->SetEnabled(false);
    RunFrames(2);
    // Disabling the component leaves the routine running, which by now waits inside Rise.
    EXPECT_FALSE(baking.IsDone());

    baker->GetObject().SetActive(false);
    // Stopping destroys the nested routine as well and does so immediately, without a frame. A
    // stopped task counts as done.
    EXPECT_EQ(baker->story, "knead rest uncover ");
    EXPECT_TRUE(baking.IsDone());
    baker->StartRoutine(baker->Bake());
    EXPECT_EQ(TakeLogged("Bakery is inactive"), 1);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextWait) {
    baker->StartRoutine(baker->QuitHalfway());
    RunFrames(2);
    EXPECT_EQ(baker->story, "still here ");
}

TEST_F(RoutineTest, AFailureEndsTheCallersTooAndIsLoggedOnce) {
    baker->yeastIsDead = baker->ovenIsHot = true;
    baker->StartRoutine(baker->Bake());
    RunFor(2s);
    // The exception passes from Rise through Bake, so "bake" is missing even though the oven is
    // hot.
    EXPECT_EQ(baker->story, "knead rest uncover ");
    EXPECT_EQ(TakeLogged("flat dough (in Baker on Bakery)"), 1);
}

TEST_F(RoutineTest, OnlyRealTimePassesWhileTheGameIsPaused) {
    Time::SetScale(0);
    baker->StartRoutine(baker->RingAfter(Seconds(1)));
    baker->CallAfter(1, "Ring");
    baker->StartRoutine(baker->RingAfter(RealSeconds(1)));
    RunFor(5s);
    // The one ring comes from the wait on real time. At double speed, 0.5 s is then the game
    // second that the other two need.
    EXPECT_EQ(baker->rings, 1);

    Time::SetScale(2);
    RunFor(0.5s);
    EXPECT_EQ(baker->rings, 3);
}

TEST_F(RoutineTest, RepeatingCallsKeepTheirBeatUntilCancelledOrOrphaned) {
    int ticks = 0;
    baker->CallEvery(1, 0.11f, "Ring");
    baker->CallEvery(1, 1, [&] { ++ticks; });
    RunFor(12.05s);
    // The first ring is at 1 s, and the remaining 11.05 s hold 100 beats of 0.11 s. Rounding each
    // beat up to 7 whole frames would give fewer.
    EXPECT_EQ(baker->rings, 101);

    baker->CancelCalls("Ring");
    EXPECT_FALSE(baker->HasCalls("Ring"));
    RunFor(1s);
    EXPECT_EQ(baker->rings, 101);
    EXPECT_THROW(baker->CallAfter(1, "Sing"), std::invalid_argument);

    baker->DestroyComponent();
    RunFor(5s);
    // Ticks came at seconds 1 to 13. The 5 s after the component is gone add none.
    EXPECT_EQ(ticks, 13);
}

TEST_F(RoutineTest, AStallIsOneShortFrame) {
    int physicsSteps = 0;
    GetApp().On(Phase::Physics, [&] { ++physicsSteps; });
    RunFor(1s);
    EXPECT_EQ(physicsSteps, 50);

    // A frame of an hour advances the game by just 0.1 s, which is 5 physics steps of 0.02 s,
    // while real time counts it in full.
    host.Step(3600);
    EXPECT_EQ(physicsSteps, 55);
    EXPECT_NEAR(Time::Now(), 1.1, 1e-4);
    EXPECT_NEAR(Time::Now(TimeBase::Real), 3601, 1e-4);
}

} // namespace
} // namespace Engine

/*
 * Plays small state machines on a rig of Arm/Hand and reads the result from the hand's position,
 * the Puppet's fields and the text its methods append. A test describes states and transitions in
 * `controller`, and Start builds a rig with its own copy of it. XAfter then advances frames and
 * returns the hand's local x. Unless a test changes the frame length, 60 frames make one second,
 * so Reach(60, 1) moves the hand by 1 a frame and x doubles as a clock.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

// Offers the animator one target of each kind: `glow` is driven as a plain field, `size` through
// its getter and setter, and the methods are called by clip events. Each call is added to `heard`,
// which thus keeps their order.
class Puppet final : public Component {
public:
    std::string heard;
    float glow = 4;
    float size = 0;

    float Size() const { return size; }
    void SetSize(float value) { size = value; }
    void Clap() { heard += "clap "; }
    void Bow(const AnimationEvent& event) { heard += event.method + ' '; }
    // Switches the animator off from within an event that this same animator is raising.
    void Freeze() { GetComponent<Animator>()->SetEnabled(false); }

    // Events find methods by these names. A name that is not listed here, such as "Sing", is
    // logged as a mistake.
    static void Describe(auto& type) {
        type.Method("Clap", &Puppet::Clap);
        type.Method("Bow", &Puppet::Bow);
        type.Method("Freeze", &Puppet::Freeze);
    }
};

class AnimatorTest : public AppTest {
protected:
    /// Holds the hand at `x`.
    static Clip Pose(float x) { return Clip().Looping().Move("Arm/Hand", Vec3{x, 0, 0}); }
    /// Takes the hand evenly from 0 to `x`.
    static Clip Reach(float x, float seconds) {
        return Clip(seconds).Move("Arm/Hand", {{0, kZero}, {seconds, {x, 0, 0}, Ease::Linear}});
    }

    // Each call builds another rig and points `hand`, `puppet` and `animator` at it. A test that
    // needs the earlier rig must keep its own reference first.
    void Start(AnimatorController built, const Placement& handPlacement = {}) {
        Build([&](Object& root) {
            hand = root.AddChild("Arm").AddChild("Hand", handPlacement).GetTransform();
            puppet = root.AddComponent<Puppet>();
            animator = root.AddComponent<Animator>(std::move(built));
        });
    }

    // Calls add up: each one goes on from the frame where the last one ended.
    float XAfter(int frames) {
        RunFrames(frames);
        return hand->LocalPosition().x;
    }

    AnimatorController controller;
    Ref<Transform> hand;
    Ref<Puppet> puppet;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TransformTracksAreRelativeToTheRestPoseAndWhatAClipLeavesOutIsAtRest) {
    controller.State("Wave", Reach(4, 1).Turn("Arm/Hand", Swing(kZero, {0, 0, 200}, 0.5f)).Grow("Arm/Hand", 3.f));
    controller.State("Rest", Clip());
    Start(controller, {.at = {1, 2, 0}, .turn = {0, 90, 0}, .scale = Vec3(2)});

    // Half of the reach of 4 is added to the rest position of 1, giving 3. In the same way the
    // roll of 100 comes on top of the rest turn of 90, and the growth of 3 multiplies the rest
    // scale of 2 to 6.
    EXPECT_NEAR(XAfter(30), 3, 1e-3f);
    EXPECT_LT(Angle(hand->LocalRotation(), Euler(0, 90, 100)), 0.1f);
    EXPECT_TRUE(Near(hand->LocalScale(), Vec3(6)));
    // After 2 s the clip of 1 s is long over and holds its end, 1 + 4.
    EXPECT_NEAR(XAfter(90), 5, 1e-3f);

    animator->Play("Rest");
    EXPECT_EQ(XAfter(1), 1);
    EXPECT_EQ(hand->LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, DrivesNumbersAndActiveFlags) {
    controller.State("Show", Clip()
                                 .Value<&Puppet::glow>("", 10.f)
                                 .Value<&Puppet::Size, &Puppet::SetSize>("", {{0, 0}, {1, 8, Ease::Linear}})
                                 .Show("Arm", 0.25f, 0.75f));
    controller.State("Rest", Clip());
    controller.From("Show").To("Rest").AtEnd().Fade(1);
    Start(controller);

    // 10 frames are 0.17 s, before the arm is shown at 0.25 s. At frame 30 it is visible, and at
    // frame 60 it is past 0.75 s and hidden again. The hand reports this although the track names
    // its parent.
    RunFrames(10);
    EXPECT_FALSE(hand->GetObject().IsActive());
    RunFrames(20);
    EXPECT_TRUE(hand->GetObject().IsActive());
    EXPECT_NEAR(puppet->size, 4, 1e-3f);
    RunFrames(30);
    EXPECT_FALSE(hand->GetObject().IsActive());
    EXPECT_NEAR(puppet->glow, 10, 1e-3f);
    RunFrames(30);
    // Halfway through the fade, glow is the mean of the clip's 10 and its rest value of 4, since
    // "Rest" does not drive it.
    EXPECT_NEAR(puppet->glow, 7, 1e-3f);
}

TEST_F(AnimatorTest, ACrossFadeThatIsInterruptedGoesOnWithoutAJump) {
    controller.State("Closed", Pose(0));
    controller.State("Open", Pose(10));
    controller.From("Closed").To("Open").When("Open").Fade(1);
    controller.From("Open").To("Closed").Unless("Open").Fade(1);
    Start(controller);

    animator->SetBool("Open", true);
    EXPECT_NEAR(XAfter(30), 5, 1e-3f);
    // Turns back at the midpoint of the fade. One frame later the hand must still be near 5,
    // although the current state is already the one being faded to.
    animator->SetBool(AnimatorId("Open"), false);
    EXPECT_NEAR(XAfter(1), 5, 0.4f);
    EXPECT_EQ(animator->CurrentState(), "Closed");
    EXPECT_EQ(XAfter(60), 0);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedUpByIt) {
    controller.State("Idle", Clip());
    controller.State("LevelUp", Reach(1, 1).Event(1, "Clap"));
    controller.From("Idle").To("LevelUp").On("LevelUp");
    controller.From("LevelUp").To("Idle").AtEnd();
    Start(controller);

    animator->SetTrigger("LevelUp");
    RunFrames(10);
    // Set while "LevelUp" is still playing, which has no transition for it. It stays set until
    // "Idle" is reached and then starts a second round, hence two claps.
    animator->SetTrigger("LevelUp");
    RunFor(5s);
    EXPECT_EQ(puppet->heard, "clap clap ");
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetTrigger("LevelUp");
    // Resetting the triggers takes back the one just set but leaves bools alone.
    animator->SetBool("Other", true);
    animator->ResetAllTriggers();
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(animator->GetBool("Other"));
}

TEST_F(AnimatorTest, FromAnyHoldsForTheFirstTrueBoolAndRestartsForATrigger) {
    controller.State("Idle", Clip());
    controller.State("Hello", Reach(60, 1));
    controller.State("Bye", Pose(-1));
    controller.FromAny().To("Hello").When("Hello");
    controller.FromAny().To("Bye").Above("Distance", 2);
    controller.FromAny().To("Hello").On("Again");
    Start(controller);

    // Both conditions hold, and the transition listed first wins. It stays true in the following
    // frames without restarting its state, so the hand gets to 20.
    animator->SetFloat("Distance", 3);
    animator->SetBool("Hello", true);
    EXPECT_NEAR(XAfter(20), 20, 1e-2f);
    // A trigger does restart the state that is already playing: 5 frames later the hand is at 5,
    // not 25.
    animator->SetTrigger("Again");
    EXPECT_NEAR(XAfter(5), 5, 1e-2f);
    animator->SetBool("Hello", false);
    EXPECT_EQ(XAfter(1), -1);
}

TEST_F(AnimatorTest, ABlendTreeMixesTheNearestTwoClips) {
    // The clips are listed out of order on purpose: the neighbours of a value are found by
    // threshold. A speed of 0.8 lies three quarters of the way from 0.2 to 1, which gives 10 +
    // 0.75 * 20 = 25. Speeds beyond the ends take the end clip.
    controller.State("Move", BlendTree("Speed", {{1, Pose(30)}, {0, Pose(0)}, {0.2f, Pose(10)}}));
    Start(controller);
    const std::pair<float, float> rows[] = {{-1, 0}, {0.05f, 2.5f}, {0.2f, 10}, {0.8f, 25}, {2, 30}};
    for (const auto& [speed, x] : rows) {
        animator->SetFloat("Speed", speed);
        EXPECT_NEAR(XAfter(1), x, 1e-3f) << speed;
    }
}

TEST_F(AnimatorTest, BlendedClipsKeepInStepAtTheSpeedOfAParameter) {
    controller.State("Move", BlendTree("Blend", {{0, Reach(8, 1)}, {1, Reach(8, 3)}})).SpeedFrom("Pace");
    Start(controller);
    animator->SetFloat("Blend", 0.5f);
    // An even blend of 1 s and 3 s has a round of 2 s, so after 0.5 s both clips are a quarter
    // through and x is 2. "Pace" has not been set yet and the state runs at normal speed.
    EXPECT_NEAR(XAfter(30), 2, 1e-3f);
    // At double pace the next 0.5 s counts as 1 s, half a round, so x reaches three quarters of 8.
    animator->SetFloat("Pace", 2);
    EXPECT_NEAR(XAfter(30), 6, 1e-3f);
}

TEST_F(AnimatorTest, ADampedFloatClosesInAtAnyStepAndComesToRest) {
    animator = Object::Create("Bare").AddComponent<Animator>();
    // One step as long as the damping time closes 1 - 1/e of the gap, about 0.632. Five steps of a
    // fifth must arrive at the same value, which makes damping independent of the frame rate.
    animator->SetFloat("Coarse", 1, 0.05f, 0.05f);
    for (int step = 0; step < 5; ++step) {
        animator->SetFloat("Fine", 1, 0.05f, 0.01f);
    }
    EXPECT_NEAR(animator->GetFloat("Coarse"), 0.632f, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("Fine"), 0.632f, 1e-3f);

    // Ten damping times would leave a tiny remainder. The exact 0 shows that the value settles on
    // its target.
    animator->SetFloat("Fine", 0, 0.05f, 0.5f);
    EXPECT_EQ(animator->GetFloat("Fine"), 0);
}

TEST_F(AnimatorTest, EventsAreHeardOnceARoundAndInOrderHoweverLongTheFrame) {
    frameSeconds = 0.1;
    // A frame of 0.1 s spans two and a half rounds. The first one passes 0, 0.03, 0.04, 0.07 and
    // 0.08, so it begins and ends with a clap. The second one passes 0.11 to 0.2, and the clap at
    // exactly 0.2 belongs to the frame that ends there.
    Start(AnimatorController(Clip(0.04f).Looping().Event(0.03f, "Bow").Event(0, "Clap")));
    RunFrames(1);
    EXPECT_EQ(puppet->heard, "clap Bow clap Bow clap ");
    puppet->heard.clear();
    RunFrames(1);
    EXPECT_EQ(puppet->heard, "Bow clap Bow clap Bow clap ");
}

TEST_F(AnimatorTest, ItPausesWhileDisabledAlsoByItsOwnEvent) {
    Start(AnimatorController(Reach(60, 1).Event(0.5f, "Freeze")));
    // The event at 0.5 s stops the hand at 30, and the other 20 frames do not count. Once enabled,
    // it continues from there.
    EXPECT_NEAR(XAfter(50), 30, 1e-2f);
    animator->SetEnabled(true);
    EXPECT_NEAR(XAfter(10), 40, 1e-2f);
}

TEST_F(AnimatorTest, ItSleepsWhileNothingMovesAndWakesForAParameter) {
    controller.State("Still", Pose(1));
    controller.State("Wait", Pose(2));
    controller.State("Once", Reach(3, 0.5f));
    controller.From("Still").To("Wait").On("Go");
    controller.From("Wait").To("Once").AtEnd(2);
    Start(controller);

    EXPECT_EQ(XAfter(2), 1);
    EXPECT_FALSE(animator->IsAwake());
    animator->SetTrigger("Go");
    // 119 frames are just under the 2 s that two rounds take. The animator must keep counting
    // towards its exit although the pose does not change.
    EXPECT_EQ(XAfter(119), 2);
    EXPECT_EQ(XAfter(40), 3);
    EXPECT_FALSE(animator->IsAwake());
}

TEST_F(AnimatorTest, SharersOfAControllerAreIndependentAndANewControllerStartsFromRest) {
    controller.State("Move", BlendTree("Blend", {{0, Pose(1)}, {1, Pose(5)}}));
    const auto shared = std::make_shared<const AnimatorController>(controller);
    Start(AnimatorController(Pose(100)));
    // Lets the first controller move the hand to 100. The next one must still measure from the
    // original rest position, so the first hand ends at 1 and not at 101.
    RunFrames(1);
    animator->SetController(shared);
    const Ref<Transform> firstHand = hand;

    Start(AnimatorController(Clip()));
    animator->SetController(shared);
    animator->SetFloat("Blend", 1);
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_EQ(firstHand->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, MistakesAreNamedAndTheRestPlaysOn) {
    // Mistakes that show while a controller is being built throw at once: an unknown state, or an
    // event past the end of its clip. Those that depend on the rig are logged once when played,
    // and the other tracks go on.
    EXPECT_THROW(controller.From("Nowhere"), std::invalid_argument);
    EXPECT_THROW(Clip(1).Event(2, "Late"), std::invalid_argument);

    Start(AnimatorController(Reach(60, 1).Turn("Leg", kOne).Event(0, "Sing")));
    EXPECT_NEAR(XAfter(10), 10, 1e-2f);
    EXPECT_EQ(TakeLogged("'Leg'"), 1);
    EXPECT_EQ(TakeLogged("'Sing'"), 1);

    // Losing an animated object during play must not stop the animator.
    hand->GetObject().Destroy();
    RunFrames(2);
    EXPECT_TRUE(animator->IsEnabled());
}

} // namespace
} // namespace Engine

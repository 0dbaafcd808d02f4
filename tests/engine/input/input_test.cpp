/*
 * Sends raw events to the fake host and checks what the input system reports frame by frame.
 * Several events may arrive before one frame, and the system either folds them together or spreads
 * them over later frames so that no press, release or typed character is lost. Touches are
 * compared as text, while keys and mouse buttons are asked for directly.
 */
#include "engine/input/input.h"

#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace InputEvents;

class InputTest : public Testing::AppTest {
protected:
    static Input& Now() { return GetApp().Get<Input>(); }

    /// Runs a frame and words its touches, such as "0 began 10,20".
    std::string NextTouches() {
        // Indexed by the value of the phase, so the words must keep the order of the enum; at()
        // throws if a phase has no word.
        constexpr std::array kPhases{"began", "moved", "stationary", "ended", "canceled"};
        RunFrames();
        std::string text;
        for (const Touch& touch : Now().Touches()) {
            text += fmt::format("{}{} {} {},{}", text.empty() ? "" : "; ", touch.fingerId,
                                kPhases.at(static_cast<std::size_t>(touch.phase)), touch.position.x, touch.position.y);
        }
        return text;
    }
};

TEST_F(InputTest, FingersGoThroughTheirPhasesApart) {
    host.input.Touch({10, 20});
    EXPECT_EQ(NextTouches(), "0 began 10,20");
    EXPECT_EQ(NextTouches(), "0 stationary 10,20");

    host.input.Touch({12, 20});
    host.input.Touch({15, 26});
    host.input.Touch({90, 90}, 1);
    EXPECT_EQ(NextTouches(), "0 moved 15,26; 1 began 90,90");
    // Two moves came within the frame, and the delta covers both: from 10,20 to 15,26.
    EXPECT_EQ(Now().Touches()[0].deltaPosition, Vec2(5, 6));

    host.input.Lift();
    EXPECT_EQ(NextTouches(), "0 ended 15,26; 1 stationary 90,90");
    // An ended finger is reported for one frame and then removed.
    EXPECT_EQ(NextTouches(), "1 stationary 90,90");
}

TEST_F(InputTest, GesturesWithinOneSlowFrameLoseNothing) {
    host.input.Touch({1, 1});
    host.input.Touch({50, 1});
    host.input.Tap({2, 2});
    // All of this was sent before the first frame. A frame shows a finger in one phase only, so
    // the two touches take four frames, and the first ends where it had last moved to.
    for (const char* expected : {"0 began 1,1", "0 ended 50,1", "0 began 2,2", "0 ended 2,2", ""}) {
        EXPECT_EQ(NextTouches(), expected);
    }
}

TEST_F(InputTest, OnlyTheLeftMouseButtonIsAlsoAFinger) {
    host.input.Send(MouseMove{{5, 6}});
    host.input.Send(MouseClick{MouseButton::Right, true});
    EXPECT_EQ(NextTouches(), "");
    EXPECT_TRUE(Now().WasPressed(MouseButton::Right));

    host.input.Send(MouseClick{MouseButton::Left, true});
    host.input.Send(MouseMove{{9, 6}});
    host.input.Send(MouseClick{MouseButton::Left, false});
    // The finger of the mouse has the id -1. The move and the release came after the press, so
    // they wait for the next frame, and the mouse position waits with them.
    EXPECT_EQ(NextTouches(), "-1 began 5,6");
    EXPECT_EQ(Now().MousePosition(), Vec2(5, 6));
    EXPECT_TRUE(Now().WasPressed(MouseButton::Left) && Now().IsHeld(MouseButton::Left));
    EXPECT_EQ(NextTouches(), "-1 ended 9,6");
    EXPECT_TRUE(Now().WasReleased(MouseButton::Left) && !Now().IsHeld(MouseButton::Left));
}

TEST_F(InputTest, AnInterruptionLetsGoOfEverything) {
    host.input.Press(Key::W);
    host.input.Press(Key::Right);
    host.input.Send(MouseClick{MouseButton::Left, true});
    RunFrames();
    // Two keys at once give a diagonal of length one, not 1.41.
    EXPECT_NEAR(Length(Now().KeyboardDirection() - Normalized(Vec2{1, 1})), 0, 1e-6);

    host.input.Send(Interrupted{});
    // The touch is canceled rather than ended, so it need not count as a tap, whereas keys report
    // a normal release.
    EXPECT_EQ(NextTouches(), "-1 canceled 0,0");
    EXPECT_EQ(Now().KeyboardDirection(), Vec2());
    EXPECT_TRUE(Now().WasReleased(Key::W));
    EXPECT_FALSE(Now().IsHeld(MouseButton::Left));
}

TEST_F(InputTest, TypingKeepsItsOrderAndDoesNotWalk) {
    host.input.Type("ignored");
    RunFrames();
    EXPECT_EQ(Now().TypedText(), "");

    Now().SetTextEntry(true);
    host.input.Press(Key::W);
    host.input.Type("w");
    host.input.Type("é");
    host.input.Press(Key::Backspace);
    // A second press without a release in between stands for auto-repeat.
    host.input.Press(Key::Backspace);
    host.input.Type("x");
    std::string typing;
    int presses = 0;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        // Typed text is put before the "<" of the same frame, so an x delivered together with the
        // second Backspace would read "wé<x<". The expected order therefore needs a later frame
        // for it.
        typing += Now().TypedText() + (Now().WasTyped(Key::Backspace) ? "<" : "");
        presses += Now().WasPressed(Key::Backspace) ? 1 : 0;
    }
    EXPECT_EQ(typing, "wé<<x");
    EXPECT_EQ(presses, 1) << "auto-repeat types, but is no new press";
    EXPECT_EQ(Now().KeyboardDirection(), Vec2());
}

} // namespace
} // namespace Engine

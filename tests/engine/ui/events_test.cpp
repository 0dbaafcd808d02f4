/*
 * Drives touches and keys through the host's input and checks which UI element answers. A
 * canvas-wide touch area, a joystick and the buttons a test adds write to one string, so a test
 * sees both who heard a touch and who did not. Elements added later lie in front of earlier ones
 * on the same canvas, which decides most of the outcomes. A pressed finger stays down across
 * frames until Lift.
 */
#include "engine/camera/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_area.h"
#include "engine/ui/widgets/joystick.h"
#include "tests/engine/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Engine;

class UiEventsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddElement<TouchArea>(*canvas, "Area")->onTouched.Connect(*canvas, [this] { heard += "area "; });
        joystick = AddElement<Joystick>(*canvas, "Stick");
        joystick->name = "Movement";
        joystick->base = AddElement(joystick->GetObject(), "Base", {}).GetTransform();
    }

    Ref<Button> AddButton(Object& parent, const std::string& name) {
        const auto button = AddElement<Button>(parent, name, Region::Centered({100, 100}));
        // The name is captured by value because the handler runs long after this call has
        // returned.
        button->onClick.Connect(button, [this, name] { heard += name + " "; });
        return button;
    }

    std::string HeardFromTapAt(Vec2 point) {
        TapAt(point);
        // Empties the record as it is read, so each tap is judged on its own.
        return std::exchange(heard, "");
    }

    std::string heard;
    Ref<Joystick> joystick;
};

TEST_F(UiEventsTest, AButtonIsSelectedOnlyWhileItIsPressed) {
    const auto button = AddButton(*canvas, "button");
    host.input.Touch(kMiddle);
    RunFrames();
    EXPECT_EQ(EventSystem::Current()->SelectedObject(), &button->GetObject());
    EXPECT_TRUE(EventSystem::IsUiElementSelected());
    EXPECT_EQ(heard, "");

    Lift();
    EXPECT_EQ(heard, "button ");
    EXPECT_FALSE(EventSystem::IsUiElementSelected());
}

TEST_F(UiEventsTest, APressThatSlidesOffIsCancelledOrLosesItsButtonClicksNothing) {
    const auto button = AddButton(*canvas, "button");
    // The button reaches 50 from its centre, so 200 is well off it. The area behind must not hear
    // the release either, since the press was not its own.
    Drag(host, kMiddle, kMiddle + Vec2{200, 0});
    Lift();

    Drag(host, kMiddle, kMiddle);
    host.input.Send(InputEvents::Interrupted{});
    RunFrames();
    Lift();

    Drag(host, kMiddle, kMiddle);
    button->GetObject().Destroy();
    RunFrames();
    Lift();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(EventSystem::IsUiElementSelected());
}

// Front to back: top on the upper canvas, then dim, under and the area. Each step below changes
// one or two of them and taps again.
TEST_F(UiEventsTest, ATouchGoesToTheFrontmostThingThatStopsIt) {
    Object& above = AddOverlayCanvas(Build([](Object&) {}), "Above", 1)->GetObject();
    const auto group = above.AddComponent<CanvasGroup>();
    AddButton(above, "top");
    const auto under = AddButton(*canvas, "under");
    const auto dim = AddShape(*canvas, "Dim", Region::Fill(), kBlack);
    dim->blocksTouches = true;
    EXPECT_EQ(HeardFromTapAt(kMiddle), "top ");

    // A button that cannot be used still stops the touch, so nothing further back hears it.
    group->interactable = false;
    dim->SetAlpha(0);
    EXPECT_EQ(HeardFromTapAt(kMiddle), "");

    // Fading the group out fully lets touches through it. The dim, at zero alpha, no longer stops
    // them either, although blocksTouches is still set.
    group->alpha = 0;
    EXPECT_EQ(HeardFromTapAt(kMiddle), "under ");
    EXPECT_EQ(HeardFromTapAt({10, 10}), "area ");

    under->interactable = false;
    EXPECT_EQ(HeardFromTapAt(kMiddle), "");

    dim->SetAlpha(0.4f);
    EXPECT_EQ(HeardFromTapAt({10, 10}), "");
}

TEST_F(UiEventsTest, TheNearestButtonInTheWorldIsTappedThroughTheCamera) {
    // The camera looks straight down from height 10. Near is 1 aside at distance 5 and far 2 aside
    // at distance 10, so both fall on one screen point. Behind would be mirrored onto it as well,
    // -1 over -5, unless things behind the camera are left out.
    Object& world = Build([](Object& root) { root.Add<Camera>("Camera", {.at = {0, 10, 0}, .turn = {90, 0, 0}}); });
    const auto addSign = [&](const std::string& name, Vec3 at) {
        return AddButton(AddWorldCanvas(world, name, {100, 100}, {.at = at, .turn = {90, 0, 0}})->GetObject(), name);
    };
    const auto near = addSign("near", {1, 5, 0});
    addSign("far", {2, 0, 0});
    addSign("behind", {-1, 15, 0});

    EXPECT_EQ(HeardFromTapAt(near->GetRect().ScreenRect().Center()), "near ");
    EXPECT_EQ(HeardFromTapAt(kMiddle), "area ");
}

TEST_F(UiEventsTest, AFailingHandlerEndsOnlyItsOwnClick) {
    const auto button = AddButton(*canvas, "button");
    // Connected after the recording handler, which is heard on both taps; the second tap shows
    // that the throw left the button working.
    button->onClick.Connect(button, [] { throw std::runtime_error("broken handler"); });
    Tap(host, button);
    Tap(host, button);
    EXPECT_EQ(heard, "button button ");
    EXPECT_EQ(TakeLogged("broken handler"), 2);
}

TEST_F(UiEventsTest, TheJoystickAppearsUnderTheFingerAndIsPulledAlong) {
    EXPECT_EQ(Joystick::Find("Movement"), joystick);
    Drag(host, {100, 200}, {130, 200});
    EXPECT_TRUE(joystick->base->GetObject().IsActive());
    EXPECT_TRUE(Near(joystick->base->Position(), {100, 200, 0}));
    // A pull of 30 gives half tilt, so full tilt takes 60. Beyond that the base follows: a finger
    // at 400 drags it to 340.
    EXPECT_EQ(joystick->Direction(), Vec2(0.5f, 0));

    Drag(host, {130, 200}, {400, 200});
    EXPECT_TRUE(Near(joystick->base->Position(), {340, 200, 0}));
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 1);

    Lift();
    EXPECT_EQ(joystick->Direction(), Vec2(0));
    EXPECT_FALSE(joystick->base->GetObject().IsActive());
}

TEST_F(UiEventsTest, TheJoystickKeepsItsFingerThroughOtherTouchesAndBeingDisabled) {
    AddButton(*canvas, "button");
    Drag(host, {100, 100}, {100, 200});
    host.input.Tap(kMiddle, 1);
    host.input.Touch({400, 800}, 2);
    RunFrames(3);
    // The first area comes from the drag itself, the others from fingers 1 and 2, neither of which
    // may take over the stick.
    EXPECT_EQ(heard, "area button area ");
    EXPECT_FLOAT_EQ(joystick->Vertical(), 1);

    joystick->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(joystick->Direction(), Vec2(0));
    joystick->SetEnabled(true);
    RunFrames();
    EXPECT_FLOAT_EQ(joystick->Vertical(), 1);

    // The finger is lifted and put down on the button while the stick is off, so on return it must
    // not mistake this press for the one it held.
    joystick->SetEnabled(false);
    Lift();
    RunFrames();
    Drag(host, kMiddle, kMiddle + Vec2{30, 0});
    joystick->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(joystick->Direction(), Vec2(0)) << "the finger is on a button now";
}

TEST_F(UiEventsTest, KeysTiltTheJoystickAndCountAsATouch) {
    host.input.Press(Key::A);
    RunFrames(3);
    EXPECT_EQ(joystick->Direction(), Vec2(-1, 0));
    // Heard once although the key is held for three frames.
    EXPECT_EQ(heard, "area ");
}

TEST_F(UiEventsTest, KeysStayOutOfTheGameWhileABackdropCoversIt) {
    const auto backdrop = AddElement<Image>(*canvas, "Backdrop");
    backdrop->blocksTouches = true;
    host.input.Press(Key::A);
    RunFrames(3);
    EXPECT_EQ(joystick->Direction(), Vec2(0));
    EXPECT_EQ(heard, "");

    // The key is still down from before, so uncovering the game is enough for it to take effect.
    backdrop->GetObject().SetActive(false);
    AddElement<Image>(*canvas, "Corner", Region::At(Anchor::kBottomLeft, {0, 0}, {80, 80}))->blocksTouches = true;
    RunFrames(3);
    EXPECT_EQ(joystick->Direction(), Vec2(-1, 0)) << "an element in one corner is no backdrop";
    EXPECT_EQ(heard, "area ");
}

} // namespace
} // namespace Testing

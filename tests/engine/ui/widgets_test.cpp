/*
 * Plays touches, keys and wheel turns into the simulated host and checks how widgets react on a
 * 540 by 960 screen. Input takes effect only as frames run, so the helpers send an event and then
 * advance the app. Callbacks write into lists, which lets a test prove both that a signal came and
 * that no extra one did.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/debug_console.h"
#include "engine/ui/events/canvas_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

class WidgetsTest : public UiTest {
protected:
    void Stroke(Key key) {
        host.input.Press(key);
        host.input.Release(key);
        RunFrames(2);
    }

    /// 400 high, around ten buttons of 100.
    Ref<ScrollView> AddList() {
        // The view spans 280 to 680 on the screen. The rows are 1000 high together, so 600 can be
        // scrolled.
        const auto view = AddScrollView(*canvas, "List", Region::Centered({400, 400}));
        for (int index = 0; index < 10; ++index) {
            // The index is captured by value, since the loop variable is gone by the time a row is
            // clicked.
            AddTextButton(view->content->GetObject(), std::to_string(index), Region::Row(100), "")
                ->onClick.Connect(view, [this, index] { clicked.push_back(index); });
        }
        // Gives the rows their places before a test aims at them.
        RunFrames();
        return view;
    }

    std::vector<int> clicked;
};

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsRange) {
    const auto slider = AddSlider(*canvas, "Slider", Region::Centered({400, 72}));
    std::vector<float> values;
    slider->onValueChanged.Connect(slider, [&](float value) { values.push_back(value); });
    slider->SetRange(10, 20);
    // Neither this nor SetRange may signal: the list below holds nothing but the 15 from the tap,
    // the middle of 10 to 20.
    slider->SetValueWithoutNotify(12);
    Tap(host, slider);
    EXPECT_THAT(values, ElementsAre(15));
    EXPECT_TRUE(Near(slider->handle->GetTransform().Position(), {kMiddle, 0}));

    // The slider ends at x = 470 and its lower edge is at 444. The finger leaves it both ways, yet
    // the drag goes on and the value stops at 20.
    Drag(host, kMiddle, {539, 400});
    EXPECT_EQ(values.back(), 20);
    EXPECT_EQ(slider->fill->fillAmount, 1);
}

TEST_F(WidgetsTest, AFieldEditsWholeCharactersAndGivesTheKeyboardBack) {
    const auto field = AddInputField(*canvas, "Field", Region::Centered({400, 72}), "Name");
    std::vector<std::string> results;
    field->onEndEdit.Connect(field, [&](const std::string& text) { results.push_back(text); });
    Tap(host, field);
    host.input.Type("a级é");
    RunFrames();
    EXPECT_TRUE(EventSystem::IsUiElementSelected());
    EXPECT_FALSE(field->placeholder->IsEnabled());
    // Left and Backspace remove the middle character, three bytes in UTF-8, as a whole. Backspace
    // at the start does nothing, Delete then takes the "a", and Delete at the end again does
    // nothing. What remains is "é", with the caret behind it.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete}) {
        Stroke(key);
    }
    host.input.Type("!");
    Stroke(Key::Enter);
    EXPECT_EQ(field->label->Text(), "é!");

    Tap(host, field);
    // Tapping elsewhere ends the edit too, and reports the text even though it did not change.
    TapAt({10, 10});
    EXPECT_THAT(results, ElementsAre("é!", "é!"));

    Tap(host, field);
    // A field switched off in the middle of an edit gets no closing tap or key, so it has to
    // release the keyboard and the selection by itself.
    field->GetObject().SetActive(false);
    EXPECT_FALSE(GetApp().Get<Input>().IsTextEntryOn());
    EXPECT_FALSE(EventSystem::IsUiElementSelected());
}

TEST_F(WidgetsTest, DraggingAListScrollsItInsteadOfClickingAndAFlickGlidesWhilePaused) {
    const auto view = AddList();
    // Scrolling must run on unscaled time, or nothing would glide in a paused game.
    Time::SetScale(0);
    EXPECT_FLOAT_EQ(view->verticalScrollbar->Size(), 0.4f);
    EXPECT_FALSE(UiElementAt({270, 200})) << "rows outside the view take no touches";

    Drag(host, {270, 330}, {270, 530});
    // Resting the finger before lifting it uses up the speed of the drag, so the list stays at
    // exactly 200.
    RunFor(1s);
    Lift();
    RunFor(1s);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 200, 0.1f);
    // 50 below the view's top plus 200 scrolled makes 250, which is inside row 2. The drag itself
    // began on a row and must not have clicked it.
    TapAt({270, 630});
    EXPECT_THAT(clicked, ElementsAre(2));

    // Lifted without a rest, so the glide has to cover what the finger did not: 200 + 200 is 400
    // of the 600.
    Drag(host, {270, 330}, {270, 530}, 4);
    Lift();
    RunFor(2s);
    EXPECT_EQ(view->VerticalPosition(), 0);
}

TEST_F(WidgetsTest, AListAnswersTheWheelAndItsBarAndComesBackWhenItShrinks) {
    const auto view = AddList();
    // The wheel acts on what lies under the pointer, so the pointer goes there first.
    host.input.Send(InputEvents::MouseMove{kMiddle});
    host.input.Send(InputEvents::MouseWheel{{0, -2}});
    RunFrames();
    // Position 1 is the top and 0 the bottom. Two notches moved 0.2 of 600, that is 60 each.
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 0.8f);

    const Vec2 handle = view->verticalScrollbar->handle->ScreenRect().Center();
    Drag(host, handle, {handle.x, 100});
    Lift();
    EXPECT_EQ(view->VerticalPosition(), 0);

    // Two rows of 100 no longer fill the view, so the scrolled content has to return to the top
    // and the bar to its full size.
    for (int index = 2; index < 10; ++index) {
        FindElement(std::to_string(index)).DestroyNow();
    }
    RunFrames();
    EXPECT_EQ(view->content->AnchoredPosition().y, 0);
    EXPECT_EQ(view->verticalScrollbar->Size(), 1);
}

TEST_F(WidgetsTest, ADropdownOpensAtItsChoiceOnTheScreenAndClosesOnAnyTap) {
    // Sits just above the lower edge, where a list hanging down would leave the screen.
    const auto dropdown = AddDropdown(*canvas, "Menu", Region::At(Anchor::kBottom, {0, 10}, {300, 72}));
    dropdown->SetOptions({"a", "b", "c", "d", "e", "f", "g", "h"});
    // Cut to the last index, 7. The callback is connected afterwards and so does not record it.
    dropdown->SetValue(99);
    dropdown->onValueChanged.Connect(dropdown, [&](int index) { clicked.push_back(index); });
    EXPECT_EQ(dropdown->caption->Text(), "h");

    Tap(host, dropdown);
    Tap(host, "g");
    EXPECT_EQ(dropdown->caption->Text(), "g");
    EXPECT_FALSE(dropdown->IsOpen());

    Tap(host, dropdown);
    // Closes the list without a choice, so the recorded 6 for "g" stays alone.
    TapAt({10, 900});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_THAT(clicked, ElementsAre(6));
}

TEST_F(WidgetsTest, TweensOfAnImageEndWithIt) {
    const auto image = AddShape(*canvas, "Image", Region::At(Anchor::kTop, {}, {10, 10}), kWhite);
    FillTo(image, 0, 1).With(Ease::Linear);
    FadeTo(image, 0.5f, 0.25f);
    AnchoredMoveTo(image->GetRect(), {30, -60}, 1);
    RunFor(0.5s);
    // Stops the fill halfway through its second. The fade was over after 0.25, and the move
    // belongs to the rect instead of the image, so it runs on to {270 + 30, 960 - 60}.
    KillTweens(image);
    RunFor(1s);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(image->color, kWhite.WithAlpha(0.5f));
    EXPECT_TRUE(Near(image->GetTransform().Position(), {300, 900, 0}));
}

TEST_F(WidgetsTest, TheConsoleShowsTheNewestLinesBehindItsBadge) {
    DebugConsole& console = GetApp().Get<DebugConsole>();
    for (int line = 1; line <= 150; ++line) {
        Log::Info("line {}", line);
    }
    console.SetPopupEnabled(true);
    console.SetFontSize(20);
    Tap(host, "Badge");
    const auto rows = FindElement("Lines").GetComponentsInChildren<Label>();
    EXPECT_EQ(rows.front()->Text(), "line 51");
    EXPECT_EQ(rows.back()->Style().size, 20);
    // The last row is above the screen's lower edge, so the console opened scrolled to its end.
    EXPECT_GT(rows.back()->GetRect().ScreenRect().min.y, 0);

    Tap(host, "Clear");
    EXPECT_FALSE(rows.front()->IsActiveAndEnabled());
    console.SetPopupEnabled(false);
    EXPECT_FALSE(UiElementAt(kMiddle));
}

} // namespace
} // namespace Testing

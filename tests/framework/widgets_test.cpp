/*
 * Drives the framework's UI widgets through their own calls and through simulated touches. The
 * tests build a widget with `OnCanvas`, which lets it start before handing it over, then let time
 * pass for animations and compare what the widget shows. `AddPopup` builds on that and has every
 * popup write its four events into the shared `news`, where their order can be checked.
 */
#include "engine/ui/ui.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/loading_bar.h"
#include "framework/ui/panel.h"
#include "framework/ui/popup.h"
#include "framework/ui/range_input_field.h"
#include "framework/ui/scrollbar_controller.h"
#include "tests/framework/framework_test.h"
#include "tests/support/ui_checks.h"

namespace VeskStudio {
namespace {

class WidgetsTest : public FrameworkTest {
protected:
    /// Builds something on a canvas of its own, lets it start, and returns what `build` did.
    template <class Builder>
    auto OnCanvas(Builder build) {
        // Declared outside because the result is made inside the callback of `Build`; the type
        // that `build` returns therefore needs a default constructor.
        std::invoke_result_t<Builder, Object&> made;
        Build([&](Object& root) { made = build(AddOverlayCanvas(root, "Canvas")->GetObject()); });
        RunFrames();
        return made;
    }

    Ref<Popup> AddPopup() {
        return OnCanvas([this](Object& canvas) {
            const auto popup = AddElement<Popup>(canvas, "Popup");
            popup->overlay = AddShape(popup->GetObject(), "Overlay", Region::Fill(), kBlack);
            Object& box = AddElement(popup->GetObject(), "Box", Region::Centered({300, 300}));
            // A scale other than 1 shows whether a popup returns to the scale it was built with,
            // which `IsFullyShown` checks.
            box.GetTransform().SetLocalScale(0.9f);
            popup->popupContent = RectOf(box);
            popup->closeButton = AddElement<Button>(box, "Close");
            popup->onWillShow.Connect(popup, [this] { news.emplace_back("will show"); });
            popup->onDidShow.Connect(popup, [this] { news.emplace_back("did show"); });
            popup->onWillHide.Connect(popup, [this] { news.emplace_back("will hide"); });
            popup->onDidHide.Connect(popup, [this] { news.emplace_back("did hide"); });
            return popup;
        });
    }

    static bool IsFullyShown(const Popup& popup) {
        const Transform& box = popup.popupContent->GetTransform();
        // The alpha is compared exactly, so a fade has to land on its end value and not merely
        // near it.
        return box.GetObject().IsActive() && Near(box.LocalScale(), Vec3{0.9f}) && popup.overlay->Alpha() == 0.4f;
    }

    static bool IsFullyHidden(const Popup& popup) {
        return !popup.popupContent->GetObject().IsActive() && popup.overlay->Alpha() == 0;
    }

    std::vector<std::string> news;
};

TEST_F(WidgetsTest, APanelKnowsOnlyItsDirectRelatives) {
    const auto outer = OnCanvas([](Object& canvas) {
        const auto panel = canvas.Add<Panel>("Outer");
        panel->GetObject().Add<Panel>("Inner");
        // An object without a panel in between breaks the relation: `Distant` gets no parent, and
        // `Outer` counts one child.
        panel->GetObject().AddChild("Gap").Add<Panel>("Distant");
        return panel;
    });
    ASSERT_EQ(outer->children.size(), 1U);
    EXPECT_EQ(outer->children[0]->parent, outer);
    EXPECT_FALSE(FindElement("Distant").GetComponent<Panel>()->parent);
}

TEST_F(WidgetsTest, APopupOpensOnceAndClosesByItsButton) {
    const auto popup = AddPopup();
    EXPECT_TRUE(IsFullyHidden(*popup));
    popup->Show();
    // The second call must change nothing, or `news` would hold "will show" twice.
    popup->Show();
    RunFor(0.55s);
    EXPECT_TRUE(IsFullyShown(*popup));

    Tap(host, popup->closeButton);
    RunFor(0.4s);
    EXPECT_TRUE(IsFullyHidden(*popup));
    EXPECT_THAT(news, ElementsAre("will show", "did show", "will hide", "did hide"));
}

TEST_F(WidgetsTest, AShowWinsOverTheHideThatItInterrupts) {
    const auto popup = AddPopup();
    for (const bool animated : {true, false}) {
        // The second argument keeps the events quiet, which is why `news` is still empty at the
        // end.
        popup->Show(false, true);
        popup->Hide(true, true);
        RunFor(0.3s);
        popup->Show(animated, true);
        // Long enough for a hide that was still running to finish and spoil the result.
        RunFor(1s);
        EXPECT_TRUE(IsFullyShown(*popup)) << animated;
    }
    EXPECT_THAT(news, IsEmpty());
}

TEST_F(WidgetsTest, PopupsShareOneOverlayFade) {
    const auto first = AddPopup();
    const auto second = AddPopup();
    first->Show();
    RunFor(0.1s);
    // Taken while the first fade is under way. The second popup takes the fade over, so the first
    // overlay stays at exactly this value.
    const float alpha = first->overlay->Alpha();
    second->Show();
    RunFor(1s);
    EXPECT_EQ(first->overlay->Alpha(), alpha);
    EXPECT_TRUE(IsFullyShown(*second));
}

TEST_F(WidgetsTest, AnAnimatedButtonSinksUnderTheFingerUnlessItIsDisabled) {
    const auto animated = OnCanvas([](Object& canvas) {
        const auto button = AddTextButton(canvas, "Buy", Region::Centered({200, 100}), "BUY");
        return button->GetObject().AddComponent<AnimatedButton>();
    });
    animated->disabledMaterial = Material::Create({.saturation = 0});
    RectTransform& rect = RectOf(animated->GetObject());
    // A resting height other than 0 shows that the button moves relative to its own place: from 5
    // down by 10 to -5, and back to 5.
    rect.SetAnchoredPosition({0, 5});
    const auto heightWithFingerAt = [&](Vec2 offset) {
        // The button is centred and 200 wide, so it ends 100 from the middle, and an offset of 200
        // puts the finger beside it.
        host.input.Touch(host.screen.size / 2.0f + offset);
        RunFrames(2);
        return rect.AnchoredPosition().y;
    };

    EXPECT_EQ(heightWithFingerAt({0, 0}), -5);
    EXPECT_EQ(heightWithFingerAt({200, 0}), 5);
    // Ends the touch, so that the one on the disabled button is a new press.
    host.input.Lift();

    animated->SetIsEnabled(false);
    RunFrames();
    EXPECT_EQ(heightWithFingerAt({0, 0}), 5);

    animated->SetIsEnabled(true);
    // Without this toggle, disabling changes the look only: the material is swapped while the
    // `Button` still takes input.
    animated->toggleInteractable = false;
    animated->SetIsEnabled(false);
    EXPECT_TRUE(animated->GetComponent<Button>()->interactable);
    EXPECT_EQ(animated->GetComponent<Image>()->material, animated->disabledMaterial);
}

TEST_F(WidgetsTest, ALoadingBarJumpsOrGlides) {
    const auto bar = OnCanvas([](Object& canvas) {
        const auto made = AddElement<LoadingBar>(canvas, "Bar");
        made->fillImage = AddShape(canvas, "Fill", Region::Fill(), kWhite);
        return made;
    });
    EXPECT_EQ(bar->fillImage->fillAmount, 0);
    // With no duration the value is set at once, and the returned animation is already over.
    EXPECT_TRUE(bar->ChangeProgressBar(0.5f, 0).IsDone());
    EXPECT_EQ(bar->fillImage->fillAmount, 0.5f);

    EXPECT_FALSE(bar->ChangeProgressBar(1, 1).IsDone());
    RunFor(0.5s);
    bar->KillTween();
    RunFor(1s);
    // Half way in time the eased share is 1 - 0.5² = 0.75, so the fill is 0.5 + 0.5 · 0.75 =
    // 0.875. The extra second shows that the killed animation does not go on.
    EXPECT_NEAR(bar->fillImage->fillAmount, 0.875f, 0.02f);
}

TEST_F(WidgetsTest, ARangeFieldKeepsItsWidgetsInStepAndIgnoresNonsense) {
    const auto field = OnCanvas([](Object& canvas) {
        const auto made = AddElement<RangeInputField>(canvas, "Speed");
        made->titleText = AddElement<Label>(canvas, "Title");
        made->slider = AddSlider(canvas, "Slider", Region::Fill());
        made->inputField = AddInputField(canvas, "Value", Region::Fill(), "");
        made->initialValue = 5;
        made->sliderMaxValue = 10;
        // Runs before the listener below is connected, so the initial value is not among the
        // reported ones.
        made->OnValueChange();
        return made;
    });
    std::vector<float> reported;
    field->onRangeInputFieldChanged.Connect(field, [&] { reported.push_back(field->Value()); });

    // Only the last text counts, its spaces being ignored. The others are no number, empty,
    // followed by a letter, not finite, or beyond what a `float` holds, and must neither move the
    // slider nor be reported.
    for (const char* text : {"abc", "", "1x", "nan", "1e99", " 2.5 "}) {
        field->OnInputFieldChanged(text);
    }
    EXPECT_EQ(field->slider->Value(), 2.5f);
    field->OnResetButtonClick();
    EXPECT_EQ(field->inputField->Text(), "5");
    EXPECT_THAT(reported, ElementsAre(2.5f, 5));
}

TEST_F(WidgetsTest, AScrollBarShowsOnlyWhenThereIsSomethingToScroll) {
    const auto view = OnCanvas([](Object& canvas) {
        const auto made = AddScrollView(canvas, "ScrollArea", Region::Centered({300, 300}));
        made->verticalScrollbar->GetObject().AddComponent<ScrollbarController>();
        return made;
    });
    // The rows add up: one of 200 fits the view of 300, two make 400 and overflow it.
    for (const bool overflows : {false, true}) {
        AddElement(view->content->GetObject(), "Row", Region::Row(200));
        RunFrames(2);
        EXPECT_EQ(view->verticalScrollbar->GetComponent<Image>()->IsEnabled(), overflows);
        // The handle has an image of its own, which must come and go with that of the bar.
        EXPECT_EQ(view->verticalScrollbar->handle->GetComponent<Image>()->IsEnabled(), overflows);
    }
}

} // namespace
} // namespace VeskStudio

/*
 * Lays out small element trees on a simulated screen and compares the resulting screen rectangles
 * with numbers worked out by hand. The tests build under the fixture's canvas, some then change
 * host.screen.size, and Covers forces a layout pass before it reads a rectangle. Coordinates start
 * at the bottom left with y pointing up, so offsets down from a top anchor are negative.
 */
#include <gmock/gmock.h>

#include "engine/ui/layout/shrink_to_fit.h"
#include "engine/ui/styled_element.h"
#include "tests/engine/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

::testing::AssertionResult Covers(Object& element, Vec2 min, Vec2 max) {
    // The tests change elements and the screen size without running a frame, so a rectangle read
    // before this pass could be out of date.
    LayOutUiNow();
    const Rect rect = RectOf(element).ScreenRect();
    const auto corner = Near({rect.min, 0}, {min, 0}, 0.01f);
    return corner ? Near({rect.max, 0}, {max, 0}, 0.01f) : corner;
}

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, RegionsFollowTheScreenAsItChanges) {
    // Offsets count from the anchored corner: the right edge is 540 - 10 = 530 and the top 960 -
    // 20 = 940.
    Object& corner = AddElement(*canvas, "Corner", Region::At(Anchor::kTopRight, {-10, -20}, {100, 50}));
    Object& sheet = AddElement(*canvas, "Sheet", Region::Fill({.left = 10, .top = 100}));
    // Leaves 15 free on both sides of the sheet, so x runs from 10 + 15 = 25 to 540 - 15 = 525.
    // The changed pivot must not move that rectangle.
    Object& band = AddElement(sheet, "Band", Region::Band(Anchor::kBottom, 5, 40, 15).WithPivot(Anchor::kTopLeft));
    EXPECT_TRUE(Covers(corner, {430, 890}, {530, 940}));
    EXPECT_TRUE(Covers(band, {25, 5}, {525, 45}));

    // Twice the width doubles the unit: the corner now ends at 1080 - 20 = 1060, and the sheet
    // stops 200 below the top, at 2320.
    host.screen.size = {1080, 2520};
    EXPECT_TRUE(Covers(corner, {860, 2380}, {1060, 2480}));
    EXPECT_TRUE(Covers(sheet, {20, 0}, {1080, 2320}));

    // A screen on its side is back at one pixel a unit; scaling by width alone would give 960 /
    // 540.
    host.screen.size = {960, 540};
    EXPECT_TRUE(Covers(corner, {850, 470}, {950, 520}));
    EXPECT_TRUE(Covers(band, {25, 5}, {945, 45}));
}

TEST_F(LayoutTest, AnElementMovedByItsTransformKeepsThatDistanceFromItsAnchor) {
    Object& icon = AddElement(*canvas, "Icon", Region::At(Anchor::kTopLeft, {}, {20, 20}));
    // The position is turned into an offset from the top left anchor, 900 - 960 = -60. On the
    // higher screen the middle of the icon therefore moves to 1260 - 60 = 1200.
    icon.GetTransform().SetPosition({100, 900, 0});
    EXPECT_EQ(RectOf(icon).AnchoredPosition(), Vec2(100, -60));

    host.screen.size = {540, 1260};
    EXPECT_TRUE(Covers(icon, {90, 1190}, {110, 1210}));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndClosesUpWhenAChildGoes) {
    Object& row = AddLayout(
        *canvas, "Row", Region::At(Anchor::kBottomLeft, {}, {400, 100}),
        {.axis = LayoutAxis::Horizontal, .spacing = 10, .padding = Insets::All(20), .alignment = Anchor::kTop});
    Object& fixed = AddElement(row, "Fixed", Region::Centered({40, 30}));
    Object& single = AddElement(row, "Single", Region::Row(60));
    Object& twice = AddElement(row, "Twice", Region::Row(60));
    Object& backdrop = AddElement(row, "Backdrop");
    // Padding takes 40 of the 400, two gaps 20 and Fixed 40. The remaining 300 are shared 1 to 2,
    // so Single gets 100 and Twice 200. Backdrop is ignored: it uses up neither width nor a gap
    // and keeps filling the row.
    single.AddComponent<LayoutItem>(LayoutWishes{.grow = 1});
    twice.AddComponent<LayoutItem>(LayoutWishes{.grow = 2});
    backdrop.AddComponent<LayoutItem>(LayoutWishes{.ignore = true});
    EXPECT_TRUE(Covers(fixed, {20, 50}, {60, 80}));
    EXPECT_TRUE(Covers(single, {70, 20}, {170, 80}));
    EXPECT_TRUE(Covers(twice, {180, 20}, {380, 80}));
    EXPECT_TRUE(Covers(backdrop, {0, 0}, {400, 100}));

    // A child can leave by being switched off or by changing its parent. Both must give back their
    // width and their gap, so Twice gets 400 - 40 = 360.
    fixed.SetActive(false);
    single.GetTransform().SetParent(canvas->GetTransform());
    EXPECT_TRUE(Covers(twice, {20, 20}, {380, 80}));
}

TEST_F(LayoutTest, WrappedTextPushesNestedColumnsOpenWithinOneFrame) {
    // Stretching hands widths down, 200 to 180 to 160, while fitting hands heights up. The text
    // has to wrap at its final width before either column can know its height.
    const LayoutRules column{.padding = Insets::All(10), .stretch = true, .fitContent = true};
    Object& outer = AddLayout(*canvas, "Outer", Region::Centered({200, 0}), column);
    const auto text = AddLabel(AddLayout(outer, "Inner", {}, column), "Text", {}, "One", {.size = 20, .wrap = true});
    text->SetFit(LabelFit::Height);
    RunFrames();
    // Both columns pad 10 above and 10 below, which makes 40.
    const float oneLine = RectOf(outer).Size().y - 40;

    text->SetText("Enough words to need three of these lines");
    RunFrames();
    EXPECT_EQ(text->Lines().lineCount, 3);
    EXPECT_NEAR(RectOf(outer).Size().y - 40, 3 * oneLine, 0.01f);
}

TEST_F(LayoutTest, AnUnchangedGroupIsNotLaidOutAgain) {
    Object& child = AddElement(AddLayout(*canvas, "Column", Region::Fill(), {}), "Child", Region::Centered({10, 10}));
    RunFrames();
    // The move by hand is a marker: another pass over the column would put the child back in its
    // place.
    RectOf(child).SetAnchoredPosition({1, 2});
    RunFrames(3);
    EXPECT_EQ(RectOf(child).AnchoredPosition(), Vec2(1, 2));
}

TEST_F(LayoutTest, ATallPopupShrinksOnlyWhereItMust) {
    Object& popup = AddElement<ShrinkToFit>(*canvas, "Popup", Region::Centered({400, 900}))->GetObject();
    EXPECT_TRUE(Covers(popup, {70, 30}, {470, 930}));
    // The popup needs 900 but has 540, a scale of 0.6, and its width shrinks along to 240. On the
    // first screen 900 fits into 960, so it kept its size.
    host.screen.size = {960, 540};
    EXPECT_TRUE(Covers(popup, {360, 0}, {600, 540}));
}

TEST_F(LayoutTest, StyledElementsStackByTheirMarginsAndGrow) {
    Object& page = AddLayout(*canvas, "Page", Region::Fill(), {.alignment = Anchor::kTop, .stretch = true});
    const auto box = StyledElement::CreateBox();
    const auto hidden = StyledElement::CreateLabel("Help");
    const auto button = StyledElement::CreateButton("Go");
    box->GetTransform().SetParent(page.GetTransform(), Keep::LocalPose);
    box->Add(hidden);
    box->Add(button);
    box->Restyle([](ElementStyle& style) { style.flexGrow = 1; });
    // Takes no room, so the button's top is only its own margin below the page's, 960 - 5 = 955.
    // FirstLabel finds the hidden label all the same.
    hidden->Restyle([](ElementStyle& style) { style.displayed = false; });
    button->Restyle([](ElementStyle& style) { style.margin = {.left = 7, .top = 5, .right = 3}; });
    int clicks = 0;
    button->OnClick().Connect(button, [&] { ++clicks; });

    EXPECT_TRUE(Covers(box->GetObject(), {0, 0}, {540, 960}));
    EXPECT_TRUE(Covers(button->GetObject(), {7, 928}, {537, 955}));
    EXPECT_EQ(box->FirstLabel()->Text(), "Help");
    Tap(host, button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, TheScreenCheckFindsEachKindOfFault) {
    AddTextButton(*canvas, "Fine", Region::Centered({200, 72}), "Fine");
    EXPECT_TRUE(FitsEveryScreen(host, *canvas));

    // Reaches from 264 to 336 above the middle. That fits a height of 960, but not one of 540,
    // where the edge is at 270. LayoutFaults judges the current screen and so finds nothing yet.
    AddTextButton(*canvas, "High", Region::Centered({200, 72}, {0, 300}), "");
    EXPECT_THAT(LayoutFaults(*canvas), IsEmpty());
    EXPECT_FALSE(FitsEveryScreen(host, *canvas));

    // Small starts 80 right of the middle and Fine ends at 100, so they overlap by 20. Long sits
    // 200 below the middle, clear of the others, which leaves its text as its one fault.
    AddTextButton(*canvas, "Small", Region::Centered({60, 60}, {110, 0}), "");
    AddLabel(*canvas, "Long", Region::Centered({40, 40}, {0, -200}), "Far too long", {});
    EXPECT_THAT(LayoutFaults(*canvas),
                ElementsAre("Test/Canvas/Fine overlaps Test/Canvas/Small", "Test/Canvas/Small is too small to touch",
                            "Test/Canvas/Long overflows its box"));
}

} // namespace
} // namespace Testing

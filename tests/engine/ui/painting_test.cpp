/*
 * Draws the canvas off screen and reads back single pixels to see what fills, corners, clips and
 * fades leave visible. Red shapes lie on a black sheet, so a bare spot reads as black. PixelAt
 * draws anew on every call, which lets a test change a component and look at the effect at once.
 */
#include "host/gl/offscreen_renderer.h"
#include "tests/engine/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Color kRed{1, 0, 0, 1};

class UiPaintingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Needs the canvas made by the base SetUp, and comes first so that later shapes are drawn
        // over it.
        AddShape(*canvas, "Night", Region::Fill(), kBlack);
    }

    /// The colour drawn at `offset` from the middle of the screen.
    Color32 PixelAt(Vec2 offset) {
        renderer.Draw(GetApp());
        // Offsets count y upwards but picture rows count downwards, hence the minus.
        return renderer.ReadPixels().At(RoundToInt(kMiddle.x + offset.x), RoundToInt(kMiddle.y - offset.y));
    }

    Host::OffscreenRenderer renderer;
};

TEST_F(UiPaintingTest, FillsAndRoundCornersLeaveOutTheRightPart) {
    // The image reaches 100 from its middle, so a horizontal fill of 0.25 ends at -100 + 50 = -50,
    // between -55 and -45. Radial fills run clockwise from the top: 0.3 is 108 degrees, which
    // takes in {90, -20} at about 103 but not {90, -40} at 114. With radius 40 the filled half
    // gets round corners of its own, which is why {-5, 95} is bare.
    const struct {
        FillMode mode;
        float amount, radius;
        Vec2 painted, bare;
    } cases[] = {
        {FillMode::Whole, 0, 50, {95, 45}, {95, 95}},
        {FillMode::Horizontal, 0.25f, 0, {-55, 95}, {-45, 0}},
        {FillMode::Horizontal, 0.5f, 40, {-5, 0}, {-5, 95}},
        {FillMode::Vertical, 0.75f, 0, {0, 45}, {0, 55}},
        {FillMode::Radial, 0.3f, 0, {90, -20}, {90, -40}},
        {FillMode::Radial, 0.9f, Image::kFullyRound, {-60, 60}, {-20, 80}},
    };
    const auto image = AddShape(*canvas, "Image", Region::Centered({200, 200}), kRed);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.amount);
        image->fillMode = row.mode;
        image->fillAmount = row.amount;
        image->cornerRadius = row.radius;
        EXPECT_EQ(PixelAt(row.painted), Color32(kRed));
        EXPECT_EQ(PixelAt(row.bare), Color32(kBlack));
    }
}

TEST_F(UiPaintingTest, ChildrenInheritFadesClipsAndTheDisabledLook) {
    Object& holder = AddElement<RectClip>(*canvas, "Holder", Region::Centered({100, 100}))->GetObject();
    const auto group = holder.AddComponent<CanvasGroup>();
    const auto button = holder.AddComponent<Button>();
    AddShape(holder, "Wide", Region::Centered({300, 300}), kRed);
    // Not a child of the holder, so it must stay plain red although it is drawn after it.
    AddShape(*canvas, "Later", Region::Centered({20, 20}, {100, 100}), kRed);
    group->alpha = 0.5f;
    EXPECT_NEAR(PixelAt({40, 0}).r, 128, 2);
    EXPECT_EQ(PixelAt({60, 0}), Color32(kBlack));

    button->interactable = false;
    const Color32 grey = PixelAt({40, 0});
    EXPECT_GT(grey.g, 0);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(PixelAt({100, 100}), Color32(kRed));
}

} // namespace
} // namespace Testing

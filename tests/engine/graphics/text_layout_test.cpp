/*
 * Lays out short texts and examines the resulting glyphs: their style, their lines, their place in
 * a box and their size. Expected widths are mostly measured from sample text, so the tests depend
 * little on the exact metrics of the font.
 */
#include "engine/graphics/text/text_layout.h"

#include "engine/text/utf8.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using TextLayoutTest = Testing::AppTest;

/// The characters that are shown, with a bar between lines.
std::string Shown(const TextLayout& layout) {
    std::string shown;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A new line is recognised by a change of pen height between neighbouring glyphs, so an
        // empty line adds no second bar; that case is checked through lineCount instead.
        shown += i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y ? "|" : "";
        shown += ToUtf8(layout.glyphs[i].character);
    }
    return shown;
}

// Turns a sample text into a box of just that width. Its height is zero, so only wrapping can be
// tested with it.
Rect AsWideAs(std::string_view text) {
    return {{0, 0}, {MeasureText(text, {}).x, 0}};
}

TEST_F(TextLayoutTest, TagsNestAndStyleWhatTheyEnclose) {
    // The bold tag closes while red is still open, so the two must be tracked apart. Closing blue
    // brings back red, and the surplus closing tag at the end disappears without effect.
    const TextLayout layout = LayOutText("a<b>b<color=#F00>c<color=blue>d</color></b>e</color></color>f", {});
    ASSERT_EQ(Shown(layout), "abcdef");
    const std::optional<Color> red = Color::Hex(0xFF0000);
    const std::optional<Color> colors[] = {{}, {}, red, Color::Hex(0x0000FF), red, {}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(layout.glyphs[i].bold, i >= 1 && i <= 3) << i;
        EXPECT_EQ(layout.glyphs[i].color, colors[i]) << i;
    }
}

TEST_F(TextLayoutTest, WhatIsNoTagIsShown) {
    // A tag with an unknown name, a bad or absent colour, or no closing bracket stays as ordinary
    // text.
    for (const char* text : {"1 < 2 > 0", "List<int>", "<color=#12345>", "<color=#GG0000>", "<color=>", "<b"}) {
        EXPECT_EQ(Shown(LayOutText(text, {})), text);
    }
    EXPECT_EQ(Shown(LayOutText("<b>x</b>", {.richText = false})), "<b>x</b>");
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    const struct {
        const char* text;
        const char* width;
        const char* lines;
    } cases[] = {
        {"one two three", "one two", "one two |three"},
        {"one two", "one tw", "one |two"},
        {"one\ntwo", "one two", "one|two"},
        {"mmmmm", "mm", "mm|mm|m"},
        {"mm", "i", "m|m"},
        {"设置语言", "设置语", "设置语|言"},
        {"设置语。", "设置语", "设置|语。"},
    };
    // A space at a break stays on the upper line without counting towards its width. A word too
    // long is cut, with at least one character to a line, and a Chinese full stop may not begin a
    // line, so it takes the character before it along.
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(Shown(LayOutText(text, {.wrap = true}, AsWideAs(width))), lines);
    }
    EXPECT_EQ(Shown(LayOutText("one two", {}, AsWideAs("one"))), "one two");
    EXPECT_EQ(LayOutText("a\n\nb", {}).lineCount, 3);
}

TEST_F(TextLayoutTest, TextIsAlignedInItsBox) {
    const Rect box{{100, 200}, {500, 400}};
    const auto set = [&](TextAlign align, TextAnchor anchor) {
        return LayOutText("wide line\ni", {.size = 20, .align = align, .anchor = anchor}, box);
    };
    const TextLayout topLeft = set(TextAlign::Left, TextAnchor::Top);
    EXPECT_FLOAT_EQ(topLeft.glyphs.back().pen.x, 100);
    EXPECT_FLOAT_EQ(topLeft.area.max.y, 400);
    // With y upwards the first line is the higher one; size 20 gives a line step of 25.
    EXPECT_FLOAT_EQ(topLeft.glyphs.front().pen.y - topLeft.glyphs.back().pen.y, 25);

    const TextLayout bottomRight = set(TextAlign::Right, TextAnchor::Bottom);
    // The pen marks the left of a glyph, so its advance is added to reach the right edge of the
    // box.
    EXPECT_FLOAT_EQ(bottomRight.glyphs.back().pen.x + bottomRight.glyphs.back().advance, 500);
    EXPECT_FLOAT_EQ(bottomRight.area.min.y, 200);

    const TextLayout centred = set(TextAlign::Center, TextAnchor::Middle);
    EXPECT_FLOAT_EQ(centred.glyphs.back().pen.x + centred.glyphs.back().advance / 2, 300);
    EXPECT_FLOAT_EQ(centred.area.Center().y, 300);
}

TEST_F(TextLayoutTest, MeasuresWithKerningWeightAndTheFallbackFont) {
    const auto width = [](std::string_view text) { return MeasureText(text, {.size = 100}).x; };
    // Kerning must draw the pair together by more than 3 units at size 100.
    EXPECT_LT(width("To"), width("T") + width("o") - 3);
    EXPECT_GT(width("<b>Level</b>"), width("Level"));
    // Each of the two characters is as wide as the font size.
    EXPECT_NEAR(width("设置"), 200, 1);
    EXPECT_EQ(width(""), 0);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMust) {
    const TextStyle style{.size = 40, .shrinkToFit = true};
    const TextLayout shrunk = LayOutText("1,250,000", style, {{0, 0}, {100, 60}});
    EXPECT_LE(shrunk.size.x, 100.1f);
    // The lower limit catches shrinking too far: the text must still nearly fill the width of 100.
    EXPECT_GT(shrunk.size.x, 94);
    EXPECT_EQ(LayOutText("5", style, {{0, 0}, {100, 60}}).style.size, 40);
    // Nothing fits into this box, so shrinking stops near size 10 and lets the text overflow.
    EXPECT_NEAR(LayOutText("1,250,000", style, {{0, 0}, {1, 1}}).style.size, 10, 0.5f);
}

} // namespace
} // namespace Engine

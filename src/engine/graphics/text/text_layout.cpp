/*
 * Breaks a text into lines, shrinks it if asked to and gives each glyph a pen position. LayOutText
 * reads the glyphs and has Measure set their advances once, in ems, which hold for any size. A
 * Paragraph then calls TakeLine until the glyphs run out, and is built anew for each smaller size,
 * since the line breaks may change. The final loop scales the advances to box units while it
 * places the pens. MeasureText and CachedTextLayout rely on the same path.
 */
#include "engine/graphics/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/app.h"
#include "engine/graphics/text/fonts.h"
#include "engine/graphics/text/rich_text.h"

namespace Engine {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// Lets a text fit a box of just its measured size, whatever the rounding.
constexpr float kSlack = 1e-3f;
constexpr float kSmallestShrink = 0.25f;
constexpr float kShrinkStep = 0.96f;

/// A run of glyphs; its width, in ems, leaves out the spaces at its end.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0.0f;
    bool splitsWord = false;
};

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// A space may not start a line, so the break comes after the last of several spaces and they hang
// at the end of the line before.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverStartsLine = U" .,:;!?)、。，：；！？）」』》";
    return kNeverStartsLine.find(after) == std::u32string_view::npos &&
           (before == U' ' || IsIdeographic(before) || IsIdeographic(after));
}

/// Sets the advances, in ems.
void Measure(std::span<PlacedGlyph> glyphs) {
    Fonts& fonts = App::Current().Get<Fonts>();
    PlacedGlyph* previous = nullptr;
    for (PlacedGlyph& glyph : glyphs) {
        if (glyph.character == U'\n') {
            previous = nullptr;
            continue;
        }
        glyph.advance = fonts.Advance(glyph.character, glyph.bold);
        if (previous != nullptr && previous->bold == glyph.bold) {
            // Kerning goes into the advance of the glyph before, so later code only has to add up
            // advances. A line feed or a change of weight between two glyphs rules it out.
            previous->advance += fonts.Kerning(previous->character, glyph.character, glyph.bold);
        }
        previous = &glyph;
    }
}

// Ends the line at a line feed, at the end of the glyphs or, on overflow, at the last place to
// break, else inside the word. With advances of 1 and a maxWidth of 3, "ab cd" overflows at c and
// yields the three glyphs "ab " with a width of 2.
Line TakeLine(std::span<const PlacedGlyph> glyphs, std::size_t first, float maxWidth) {
    Line line{first, first};
    std::optional<Line> atLastBreak;
    float pen = 0.0f;
    for (; line.end < glyphs.size() && glyphs[line.end].character != U'\n'; ++line.end) {
        const PlacedGlyph& glyph = glyphs[line.end];
        if (line.width > 0 && CanBreakBetween(glyphs[line.end - 1].character, glyph.character)) {
            atLastBreak = line;
        }
        pen += glyph.advance;
        if (glyph.character == U' ') {
            continue;
        }
        // The first glyph is taken however wide it is; otherwise a narrow box would give empty
        // lines and the loop in Paragraph would not end.
        if (pen > maxWidth + kSlack && line.end > first) {
            line.splitsWord = true;
            return atLastBreak.value_or(line);
        }
        line.width = pen;
    }
    return line;
}

/// A text broken into lines at one size.
class Paragraph {
public:
    Paragraph(std::span<const PlacedGlyph> glyphs, const TextStyle& style, float boxWidth) {
        const float maxWidth = style.wrap && boxWidth > 0 ? boxWidth / style.size : kUnbounded;
        for (std::size_t first = 0;;) {
            const Line& line = lines.emplace_back(TakeLine(glyphs, first, maxWidth));
            size.x = std::max(size.x, line.width * style.size);
            if (line.end == glyphs.size()) {
                break;
            }
            // A line feed is skipped, while a wrapped line goes on at the very glyph that did not
            // fit. A line feed at the end of the text thus adds an empty last line.
            first = line.end + (glyphs[line.end].character == U'\n' ? 1 : 0);
        }
        // Spacing stretches the steps between lines but not the first line: three lines at a
        // spacing of 2 are 5 line heights tall.
        size.y = Fonts::kLineHeight * style.size * (1 + static_cast<float>(lines.size() - 1) * style.lineSpacing);
    }

    /// A side of no length does not limit the text.
    bool Fits(Vec2 box) const {
        const auto within = [](float length, float limit) { return limit <= 0 || length <= limit * (1 + kSlack); };
        return within(size.x, box.x) && within(size.y, box.y) && std::ranges::none_of(lines, &Line::splitsWord);
    }

    std::vector<Line> lines;
    Vec2 size{0.0f};
};

/// The share of the spare room that goes before the text.
float LeadingShare(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

float LeadingShare(TextAnchor anchor) {
    return anchor == TextAnchor::Top ? 0.0f : anchor == TextAnchor::Middle ? 0.5f : 1.0f;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    TextLayout layout{.style = style};
    std::vector<PlacedGlyph> glyphs = ReadRichText(text, style);
    if (glyphs.empty() || style.size <= 0) {
        return layout;
    }
    Measure(glyphs);

    const Vec2 room = box.Size();
    float& em = layout.style.size;
    Paragraph paragraph(glyphs, style, room.x);
    // Steps of 0.96 allow at most 33 rounds, down to about 0.26 of the style's size; a 34th would
    // fall below a quarter.
    while (style.shrinkToFit && !paragraph.Fits(room) && em * kShrinkStep >= style.size * kSmallestShrink) {
        em *= kShrinkStep;
        paragraph = Paragraph(glyphs, layout.style, room.x);
    }
    layout.size = paragraph.size;
    // With y up, text at the top has all the spare room below it, hence 1 - 0 = 1 for Top. Text
    // larger than the box makes the spare room negative and sticks out by the same shares.
    const Vec2 lead(LeadingShare(style.align), 1.0f - LeadingShare(style.anchor));
    layout.area.min = box.min + (room - layout.size) * lead;
    layout.area.max = layout.area.min + layout.size;
    layout.lineCount = static_cast<int>(paragraph.lines.size());

    layout.glyphs.reserve(glyphs.size());
    float baseline = layout.area.max.y - Fonts::kAscent * em;
    for (const Line& line : paragraph.lines) {
        float x = box.min.x + (room.x - line.width * em) * lead.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            PlacedGlyph& glyph = layout.glyphs.emplace_back(glyphs[i]);
            glyph.pen = {x, baseline};
            glyph.advance *= em;
            x += glyph.advance;
        }
        baseline -= Fonts::kLineHeight * em * style.lineSpacing;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return LayOutText(text, style, Rect{Vec2(0.0f), Vec2(width, 0.0f)}).size;
}

// The reference points into this object, so a later call with other arguments changes what it
// shows.
const TextLayout& CachedTextLayout::Get(std::string_view text, const TextStyle& style, const Rect& box) {
    if (text != _text || style != _style || box != _box) {
        _layout = LayOutText(text, style, box);
        _text = text;
        _style = style;
        _box = box;
    }
    return _layout;
}

} // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/text/text_style.h"

namespace Engine {

/// One character of a text, where it stands.
struct PlacedGlyph {
    char32_t character = 0;
    bool bold = false;
    /// Set inside a colour tag.
    std::optional<Color> color;
    /// Its start on the baseline.
    Vec2 pen{0.0f};
    float advance = 0.0f;
};

/// A text set in lines, ready for `Painter::Text`. Keep it for as long as text, style and box stay the same.
struct TextLayout {
    /// The style it was set in; its size is the one after shrinking to fit.
    TextStyle style;
    /// Every character in reading order, spaces included; no tags and no line feeds.
    std::vector<PlacedGlyph> glyphs;
    /// The longest line's width and the height of all the lines.
    Vec2 size{0.0f};
    /// Where that much room lies.
    Rect area;
    int lineCount = 0;
};

/// Sets UTF-8 `text` in `box` (y up), with the current app's fonts. What does not fit overflows, so an empty box
/// aligns the text to a point. Bytes that are not UTF-8 show as the replacement character.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box = {});

/// The size that `text` takes; with `style.wrap` and a `width`, when broken into lines no longer than that.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0.0f);

/// Remembers the last layout, for a text that is painted every frame and seldom changes.
class CachedTextLayout {
public:
    const TextLayout& Get(std::string_view text, const TextStyle& style, const Rect& box);

private:
    std::string _text;
    TextStyle _style;
    Rect _box;
    TextLayout _layout;
};

} // namespace Engine

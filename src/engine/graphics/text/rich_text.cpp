/*
 * Turns marked-up UTF-8 text into a flat list of glyphs that carry their own weight and colour.
 * ReadRichText eats the text from the front: at each step OpenTags either takes off a whole tag
 * and updates its state, or one code point is taken and stamped with that state. A tag that cannot
 * be obeyed falls through to the second path and so stays visible. Advances and pens keep their
 * zero defaults here.
 */
#include "engine/graphics/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/text/utf8.h"

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kNamedColors{{
    {"black", "#000000"},
    {"blue", "#0000FF"},
    {"cyan", "#00FFFF"},
    {"green", "#00C000"},
    {"grey", "#808080"},
    {"magenta", "#FF00FF"},
    {"orange", "#FF8000"},
    {"purple", "#A020F0"},
    {"red", "#FF0000"},
    {"white", "#FFFFFF"},
    {"yellow", "#FFEB04"},
}};

std::optional<Color> ParseHexColor(std::string_view digits) {
    // Up to four digits mean one per channel, more mean two: F80 is three channels of width 1,
    // FF8000 three of width 2. Five digits fail the check on the count and seven the one on the
    // remainder.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / width;
    if (count < 3 || count > 4 || digits.size() % width != 0) {
        return std::nullopt;
    }
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        std::uint8_t value = 0;
        // from_chars stops at the first character that is not a hex digit, so a pointer short of
        // the end means a bad digit.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    for (const auto& [name, hex] : kNamedColors) {
        if (text == name) {
            text = hex;
        }
    }
    return text.starts_with('#') ? ParseHexColor(text.substr(1)) : std::nullopt;
}

/// The tags that are open at a point of a text.
class OpenTags {
public:
    /// When `text` starts with a tag, obeys it and takes it off.
    bool Take(std::string_view& text) {
        constexpr std::size_t kLongestTag = 24;
        if (!text.starts_with('<')) {
            return false;
        }
        // The search covers 24 characters, brackets included, so a lone '<' does not cause a scan
        // through the rest of a long text.
        const std::size_t end = text.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    bool Bold() const { return _boldDepth > 0; }
    std::optional<Color> CurrentColor() const { return _colors.empty() ? std::nullopt : std::optional(_colors.back()); }

private:
    bool Obey(std::string_view tag) {
        constexpr std::string_view kColorTag = "color=";
        if (tag == "b" || tag == "/b") {
            // Bold is a depth, so two openings need two closings; a stray closing is still taken
            // off the text and leaves the depth at 0.
            _boldDepth = std::max(0, _boldDepth + (tag == "b" ? 1 : -1));
            return true;
        }
        if (tag == "/color") {
            if (!_colors.empty()) {
                _colors.pop_back();
            }
            return true;
        }
        const auto color = tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt;
        if (color) {
            _colors.push_back(*color);
        }
        return color.has_value();
    }

    int _boldDepth = 0;
    std::vector<Color> _colors;
};

} // namespace

std::vector<PlacedGlyph> ReadRichText(std::string_view text, const TextStyle& style) {
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (style.richText && tags.Take(text)) {
            continue;
        }
        const char32_t character = TakeCodePoint(text);
        // Other control characters are dropped, so a carriage return before a line feed leaves no
        // trace; a tab becomes a single space.
        if (character >= U' ' || character == U'\n' || character == U'\t') {
            glyphs.push_back({.character = character == U'\t' ? U' ' : character,
                              .bold = style.bold || tags.Bold(),
                              .color = tags.CurrentColor()});
        }
    }
    return glyphs;
}

} // namespace Engine

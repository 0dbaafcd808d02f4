#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// A glyph drawn `Fonts::kEmPixels` large, white with its coverage as alpha.
struct GlyphPicture {
    Bitmap bitmap;
    /// From the pen, to the right and up, to the bitmap's top left corner.
    int left = 0;
    int top = 0;
    /// Bold was asked of a font that has no bold.
    bool needsThickening = false;
};

/// The app's typeface in two weights, and the fallback for the characters that it lacks. Each font file is opened
/// when first needed; a missing one throws `std::runtime_error`. Lengths are in ems.
class Fonts {
public:
    static constexpr int kEmPixels = 192;
    static constexpr float kLineHeight = 1.25f;
    /// From a line's top down to its baseline; it puts capitals and digits in the line's middle.
    static constexpr float kAscent = 0.975f;

    Fonts();
    ~Fonts();

    float Advance(char32_t character, bool bold);
    /// What to add to `left`'s advance when `right` follows it.
    float Kerning(char32_t left, char32_t right, bool bold);
    GlyphPicture Draw(char32_t character, bool bold);

private:
    class Face;

    Face& Main(bool bold) { return bold ? *_bold : *_regular; }
    Face& FaceFor(char32_t character, bool bold);

    std::unique_ptr<Face> _regular;
    std::unique_ptr<Face> _bold;
    std::unique_ptr<Face> _fallback;
    std::unordered_map<std::uint64_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
};

/// One number for a character in a weight.
constexpr std::uint64_t GlyphKey(char32_t character, bool bold) {
    return std::uint64_t{character} << 1 | (bold ? 1 : 0);
}

} // namespace Engine

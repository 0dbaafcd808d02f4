/*
 * Measures and draws glyphs with SDL_ttf from a regular, a bold and a fallback font. A `Face`
 * wraps one font file and works in pixels; `Fonts` picks the face for a character, turns lengths
 * into ems and remembers advances and kernings, since text layout would ask for the same ones
 * repeatedly. Drawn pictures are not kept here.
 */
#include "engine/graphics/text/fonts.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/graphics/sdl_surface.h"
#include "engine/text/utf8.h"

namespace Engine {

/// One font file. Lengths are in pixels.
class Fonts::Face {
public:
    struct Metrics {
        int left = 0;
        int top = 0;
        int advance = 0;
    };

    // SDL_ttf counts its initialisations, so each face pairs one `TTF_Init` with one `TTF_Quit`.
    // The path is kept as a pointer and must outlive the face.
    explicit Face(const char* path) : _path(path) { TTF_Init(); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The font has to be closed while the library is still running.
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    bool Has(char32_t character) { return TTF_GlyphIsProvided32(Font(), character) != 0; }

    Metrics Measure(char32_t character) {
        Metrics metrics;
        TTF_GlyphMetrics32(Font(), character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
        return metrics;
    }

    int Width(const std::string& text) {
        int width = 0;
        TTF_SizeUTF8(Font(), text.c_str(), &width, nullptr);
        return width;
    }

    GlyphPicture Draw(char32_t character) {
        const SurfacePtr surface(TTF_RenderGlyph32_Blended(Font(), character, {255, 255, 255, 255}));
        if (!surface) {
            return {};
        }
        // The surface is the glyph's line box, grown where the glyph sticks out of it.
        const Metrics metrics = Measure(character);
        // The bitmap starts at the pen unless the glyph reaches further left: a left of 12 gives
        // 0, one of -5 gives -5. Likewise its top is the font's ascent unless the glyph rises
        // above it.
        return {.bitmap = ToBitmap(*surface),
                .left = std::min(metrics.left, 0),
                .top = std::max(metrics.top, TTF_FontAscent(Font()))};
    }

private:
    // Opens the file on first use, so a missing font throws from the first call that needs it and
    // not from the constructor. After a failure the next call tries again.
    TTF_Font* Font() {
        if (_font == nullptr) {
            _font = TTF_OpenFont(_path, kEmPixels);
            if (_font == nullptr) {
                throw std::runtime_error(fmt::format("Cannot open the font {}: {}", _path, TTF_GetError()));
            }
            TTF_SetFontHinting(_font, TTF_HINTING_NONE);
        }
        return _font;
    }

    const char* _path;
    TTF_Font* _font = nullptr;
};

Fonts::Fonts()
    : _regular(std::make_unique<Face>(VESK_REGULAR_FONT)),
      _bold(std::make_unique<Face>(VESK_BOLD_FONT)),
      _fallback(std::make_unique<Face>(VESK_FALLBACK_FONT)) {}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character, bool bold) {
    const std::uint64_t key = GlyphKey(character, bold);
    if (const auto known = _advances.find(key); known != _advances.end()) {
        return known->second;
    }
    const int advance = FaceFor(character, bold).Measure(character).advance;
    return _advances[key] = static_cast<float>(advance) / kEmPixels;
}

float Fonts::Kerning(char32_t left, char32_t right, bool bold) {
    // The right character and the weight stay within the low 32 bits for any Unicode character, so
    // the left one above them cannot collide.
    const std::uint64_t key = std::uint64_t{left} << 32 | GlyphKey(right, bold);
    if (const auto known = _kernings.find(key); known != _kernings.end()) {
        return known->second;
    }
    float kerning = 0.0f;
    // A pair that needs the fallback font gets no kerning.
    if (Face& face = Main(bold); face.Has(left) && face.Has(right)) {
        // Only shaped text gets this typeface's kerning. The bars keep overhangs out of the measure.
        const int pair = face.Width("|" + ToUtf8(left) + ToUtf8(right) + "|") - face.Width("||");
        // With 96 pixels of advance each and a pair 180 wide, this is 180 / 192 - 0.5 - 0.5 =
        // -0.0625 ems.
        kerning = static_cast<float>(pair) / kEmPixels - Advance(left, bold) - Advance(right, bold);
    }
    return _kernings[key] = kerning;
}

GlyphPicture Fonts::Draw(char32_t character, bool bold) {
    Face& face = FaceFor(character, bold);
    GlyphPicture picture = face.Draw(character);
    // The fallback has a single weight, so a bold glyph from it must be thickened later.
    picture.needsThickening = bold && &face == _fallback.get();
    return picture;
}

Fonts::Face& Fonts::FaceFor(char32_t character, bool bold) {
    // The fallback is not asked whether it has the character, so one that neither font has goes
    // there too.
    return Main(bold).Has(character) ? Main(bold) : *_fallback;
}

} // namespace Engine

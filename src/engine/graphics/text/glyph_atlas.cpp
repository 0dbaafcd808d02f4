/*
 * Makes an AtlasGlyph for each character and weight on first request and serves it from a map
 * after that. On a miss, Get calls Make, which has Fonts draw the glyph, trims it, turns it into a
 * distance field and lets Pack copy that onto a shelf of the open page. Pack may replace _page, so
 * Make reads _page after calling it. Full pages live on through the glyphs that point to them.
 */
#include "engine/graphics/text/glyph_atlas.h"

#include <algorithm>

#include "engine/graphics/text/distance_field.h"
#include "engine/graphics/text/fonts.h"

namespace Engine {
namespace {

constexpr int kPageSize = 1024;
constexpr float kBoldThickening = 0.7f;

/// Cuts the blank rows and columns off; a picture without ink comes back without pixels.
GlyphPicture CropToInk(const GlyphPicture& picture) {
    const Bitmap& whole = picture.bitmap;
    int left = whole.width;
    int top = whole.height;
    int right = 0;
    int bottom = 0;
    for (int row = 0; row < whole.height; ++row) {
        for (int column = 0; column < whole.width; ++column) {
            if (whole.At(column, row).a != 0) {
                left = std::min(left, column);
                top = std::min(top, row);
                right = std::max(right, column + 1);
                bottom = row + 1;
            }
        }
    }
    if (right == 0) {
        return {};
    }
    Bitmap ink(right - left, bottom - top);
    ink.Paste(whole, -left, -top);
    // The left offset counts to the right and the top offset upwards, so cutting 3 columns and 2
    // rows turns (1, 30) into (4, 28).
    return {std::move(ink), picture.left + left, picture.top - top, picture.needsThickening};
}

} // namespace

const AtlasGlyph& GlyphAtlas::Get(char32_t character, bool bold) {
    const std::uint64_t key = GlyphKey(character, bold);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) {
        return known->second;
    }
    // Growing the map does not move its elements, so references returned earlier stay valid.
    return _glyphs.emplace(key, Make(character, bold)).first->second;
}

AtlasGlyph GlyphAtlas::Make(char32_t character, bool bold) {
    const GlyphPicture ink = CropToInk(_fonts.Draw(character, bold));
    if (ink.bitmap.pixels.empty()) {
        return {};
    }
    const Bitmap field = MakeDistanceField(ink.bitmap, Fonts::kEmPixels / kTexelsPerEm, kMargin,
                                           ink.needsThickening ? kBoldThickening : 0.0f);
    const Rect uv = Pack(field);

    constexpr float kEm = kTexelsPerEm;
    // The ink's offset is in font pixels and the margin in texels, so each has its own divisor: 10
    // texels are 10 / 48, about 0.21 em.
    const Vec2 topLeft = Vec2(ink.left, ink.top) / float{Fonts::kEmPixels} + Vec2(-kMargin, kMargin) / kEm;
    const Vec2 size = Vec2(field.width, field.height) / kEm;
    return {_page, uv, Rect{topLeft - Vec2(0.0f, size.y), topLeft + Vec2(size.x, 0.0f)}};
}

Rect GlyphAtlas::Pack(const Bitmap& field) {
    if (_shelfLeft + field.width > kPageSize) {
        _shelfTop += _shelfHeight;
        _shelfLeft = _shelfHeight = 0;
    }
    if (!_page || _shelfTop + field.height > kPageSize) {
        _page =
            std::make_shared<Texture>([] { return Bitmap(kPageSize, kPageSize); }, 1.0f, Texture::Kind::DistanceField);
        _shelfLeft = _shelfTop = _shelfHeight = 0;
    }
    _page->Edit().Paste(field, _shelfLeft, _shelfTop);

    // Shelves count down from the top and texture coordinates up from the bottom: a field 60 high
    // at shelf top 100 has its lower edge at 1024 - 100 - 60 = 864.
    const Vec2 corner(_shelfLeft, kPageSize - _shelfTop - field.height);
    _shelfLeft += field.width;
    _shelfHeight = std::max(_shelfHeight, field.height);
    return {corner / float{kPageSize}, (corner + Vec2(field.width, field.height)) / float{kPageSize}};
}

} // namespace Engine

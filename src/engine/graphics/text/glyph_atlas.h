#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/graphics/texture.h"

namespace Engine {

class Fonts;

/// Where a glyph's distance field is kept and where it goes.
struct AtlasGlyph {
    /// None for a glyph without ink.
    TexturePtr page;
    Rect uv;
    /// In ems from the pen, the field's margin included.
    Rect box;
};

/// The glyphs drawn so far, packed into texture pages as distance fields, which serve every size and outline.
class GlyphAtlas {
public:
    static constexpr int kTexelsPerEm = 48;
    /// The texels of field around a glyph's ink.
    static constexpr int kMargin = 10;

    explicit GlyphAtlas(Fonts& fonts) : _fonts(fonts) {}

    /// Draws the glyph the first time it is asked for.
    const AtlasGlyph& Get(char32_t character, bool bold);

private:
    AtlasGlyph Make(char32_t character, bool bold);
    /// Copies a field onto the open page, or a new one, and returns its texture coordinates.
    Rect Pack(const Bitmap& field);

    Fonts& _fonts;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    std::shared_ptr<Texture> _page;
    int _shelfLeft = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

} // namespace Engine

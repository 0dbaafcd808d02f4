/*
 * Turns rectangles, sliced sprites, triangles and text into flat polygons for the layer queue. A
 * `Begin` call resets the state and opens a surface, and what is painted next goes there. `Sliced`
 * and `Text` break down into quads; quads and triangles alike pass through `Place`, which applies
 * the present transform and saturation, and `Polygon`, which clips them. Transform and saturation
 * are thus fixed at the moment of painting, and changing them later leaves earlier things as they
 * were.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>

#include "engine/graphics/frame/layer_queue.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/text_layout.h"

namespace Engine {
namespace {

constexpr float kInkEdge = 0.5f;
constexpr float kWidestOutline = 0.18f;
constexpr std::size_t kPlanesPerClip = 4;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

FlatVertex Between(const FlatVertex& from, const FlatVertex& to, float share) {
    FlatVertex vertex = from;
    vertex.position = glm::mix(from.position, to.position, share);
    vertex.uv = glm::mix(from.uv, to.uv, share);
    vertex.color = Lerp(from.color.ToColor(), to.color.ToColor(), share);
    return vertex;
}

float SideOf(const Vec4& plane, const FlatVertex& vertex) {
    return glm::dot(plane, Vec4(vertex.position, 1.0f));
}

// Walks the edges of a convex polygon, keeps the corners on the plane's inner side and adds a
// point where an edge crosses it. With sides 2 and -1 the crossing lies 2 / (2 + 1) = 2/3 along
// the edge. The divisor cannot be zero, because one end is negative and the other is not.
std::vector<FlatVertex> Cut(std::span<const FlatVertex> polygon, const Vec4& plane) {
    std::vector<FlatVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const FlatVertex& next = polygon[(i + 1) % polygon.size()];
        const float here = SideOf(plane, polygon[i]);
        const float there = SideOf(plane, next);
        if (here >= 0.0f) {
            kept.push_back(polygon[i]);
        }
        if ((here >= 0.0f) != (there >= 0.0f)) {
            kept.push_back(Between(polygon[i], next, here / (here - there)));
        }
    }
    return kept;
}

/// The four lines that slice one axis of a rectangle, and the texture coordinates at them.
struct Slices {
    // The scale changes the positions but not the texture coordinates. From 0 to 100 with borders
    // 10 and 20, a sprite length of 50 and scale 2, the lines are at 0, 20, 60, 100 and the
    // coordinates at 0, 0.2, 0.6, 1.
    Slices(float from, float to, float lowBorder, float highBorder, float spriteLength, float scale)
        : at{from, from + lowBorder * scale, to - highBorder * scale, to},
          uv{0.0f, lowBorder / spriteLength, 1.0f - highBorder / spriteLength, 1.0f} {}

    std::array<float, 4> at;
    std::array<float, 4> uv;
};

} // namespace

/// One coat of a text: its shadow, its outline or its letters.
struct Painter::TextPass {
    Color color;
    Color tint;
    Vec2 offset{0.0f};
    // The distance field value at which the coat ends; a lower one makes it wider.
    float edge = kInkEdge;
    bool obeysColorTags = false;
};

Painter::Painter(LayerQueue& queue, GlyphAtlas& glyphs) : _queue(queue), _glyphs(glyphs) {}

void Painter::BeginOverlay(int sortingOrder) {
    Reset();
    _queue.Begin({.stage = LayerOrder::Stage::Overlay, .sortingOrder = sortingOrder});
}

void Painter::BeginWorld(const WorldSurface& surface) {
    Reset();
    _queue.Begin({.stage = surface.alwaysOnTop ? LayerOrder::Stage::OverWorld : LayerOrder::Stage::World,
                  .sortingOrder = surface.sortingOrder,
                  .nearness = _queue.NearnessOf(surface.position)});
}

void Painter::PushClip(const Rect& rect) {
    const Vec3 right(_transform[0]);
    const Vec3 up(_transform[1]);
    const Vec3 normal = glm::cross(right, up);
    // Perpendicular to `up` within the rectangle's plane and pointing to the side of `right`, so
    // the planes fit the sides even if the transform skews or mirrors. Their length doesn't
    // matter, as `Cut` uses only signs and ratios.
    const Vec3 acrossSides = glm::cross(up, normal);
    const Vec3 acrossEnds = glm::cross(normal, right);
    const auto keep = [&](Vec3 inward, Vec2 corner) {
        // The plane is stored in the surface's space, so a later `SetTransform` does not move the
        // clip.
        _clipPlanes.emplace_back(inward, -glm::dot(inward, TransformPoint(_transform, {corner, 0.0f})));
    };
    keep(acrossSides, rect.min);
    keep(-acrossSides, rect.max);
    keep(acrossEnds, rect.min);
    keep(-acrossEnds, rect.max);
}

void Painter::PopClip() {
    // The minimum keeps the unsigned size from wrapping around, so a pop without a clip does
    // nothing.
    _clipPlanes.resize(_clipPlanes.size() - std::min(_clipPlanes.size(), kPlanesPerClip));
}

void Painter::Triangles(const TexturePtr& texture, std::span<const PaintVertex> vertices,
                        std::span<const std::uint16_t> indices) {
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](std::size_t which) { return Place(vertices[indices[i + which]], kInkEdge); };
        Polygon(texture, std::array{corner(0), corner(1), corner(2)});
    }
}

void Painter::Quad(const TexturePtr& texture, const Rect& rect, const Color& color, const Rect& uv) {
    Quad(texture, rect, color, uv, kInkEdge);
}

void Painter::Sliced(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale) {
    const SpriteBorder& border = sprite.border;
    if (!sprite || border == SpriteBorder()) {
        Quad(sprite.texture, rect, color);
        return;
    }
    const Vec2 borders(border.left + border.right, border.bottom + border.top);
    // Both axes share one scale, so that corners keep their shape. Borders of 30 and 30 in a
    // rectangle 40 wide bring it down to 40 / 60, which makes each 20 wide and leaves nothing for
    // the middle. An axis without borders is passed over, which also avoids dividing by zero.
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        if (borders[axis] > 0.0f) {
            scale = std::min(scale, rect.Size()[axis] / borders[axis]);
        }
    }
    const Slices x(rect.min.x, rect.max.x, border.left, border.right, sprite.Size().x, scale);
    const Slices y(rect.min.y, rect.max.y, border.bottom, border.top, sprite.Size().y, scale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Quad(sprite.texture, {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}}, color,
                 {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
        }
    }
}

void Painter::Text(const TextLayout& layout, const Color& tint) {
    const TextStyle& style = layout.style;
    const float outline = std::clamp(style.outlineWidth, 0.0f, kWidestOutline);
    // The field is 0.5 at the letter's edge and falls by 1 / `kDistanceFieldRange` with each texel
    // outwards. The outline, in ems, is turned into texels and then into that fall. Without an
    // outline this is just `kInkEdge`.
    const float outerEdge = kInkEdge - outline * GlyphAtlas::kTexelsPerEm / kDistanceFieldRange;
    // Shadow and outline fade with the letters, and faster, or they would show through them.
    const float alpha = style.color.a * tint.a;
    // At an alpha of 0.5 the letters are painted at 0.5 and the coats beneath them at 0.25 of
    // their own alpha.
    const Color underTint{tint.r, tint.g, tint.b, alpha * alpha};
    if (style.shadowOffset != Vec2(0.0f)) {
        PaintPass(layout, {style.shadowColor, underTint, style.shadowOffset * style.size, outerEdge});
    }
    if (outline > 0.0f) {
        PaintPass(layout, {.color = style.outlineColor, .tint = underTint, .edge = outerEdge});
    }
    PaintPass(layout, {.color = style.color, .tint = tint, .obeysColorTags = true});
}

void Painter::Reset() {
    _transform = Mat4(1.0f);
    _saturation = 1.0f;
    _clipPlanes.clear();
}

void Painter::PaintPass(const TextLayout& layout, const TextPass& pass) {
    const float em = layout.style.size;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph& glyph = _glyphs.Get(placed.character, placed.bold);
        if (!glyph.page) {
            continue;
        }
        const bool tagged = pass.obeysColorTags && placed.color;
        // A tag replaces the colour but not the fading: its alpha is multiplied by the style's, so
        // 0.5 and 0.5 give 0.25.
        const Color color = tagged ? placed.color->WithAlpha(placed.color->a * pass.color.a) : pass.color;
        const Vec2 pen = placed.pen + pass.offset;
        Quad(glyph.page, {pen + glyph.box.min * em, pen + glyph.box.max * em}, color * pass.tint, glyph.uv, pass.edge);
    }
}

void Painter::Quad(const TexturePtr& texture, const Rect& rect, const Color& color, const Rect& uv, float edge) {
    if (color.a <= 0.0f || rect.IsEmpty()) {
        return;
    }
    const Color32 packed = color;
    // Both rectangles list their corners in the same order, round from the minimum, so each
    // position meets its own texture coordinate.
    const auto corner = [&, at = CornersOf(rect), uvs = CornersOf(uv)](std::size_t which) {
        return Place({at[which], uvs[which], packed}, edge);
    };
    Polygon(texture, std::array{corner(0), corner(1), corner(2), corner(3)});
}

FlatVertex Painter::Place(const PaintVertex& vertex, float edge) const {
    return {TransformPoint(_transform, {vertex.position, 0.0f}), vertex.uv, vertex.color, edge, _saturation};
}

void Painter::Polygon(const TexturePtr& texture, std::span<const FlatVertex> corners) {
    std::vector<FlatVertex> cut;
    for (const Vec4& plane : _clipPlanes) {
        if (std::ranges::any_of(corners, [&](const FlatVertex& corner) { return SideOf(plane, corner) < 0.0f; })) {
            // `corners` may already view `cut`. `Cut` finishes its new vector before the
            // assignment replaces the old one, and the view must be renewed right after.
            cut = Cut(corners, plane);
            corners = cut;
        }
    }
    _queue.AddPolygon(texture, corners);
}

} // namespace Engine

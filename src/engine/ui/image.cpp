/*
 * Paints an image by one of three routes: a fan of triangles for a radial fill, nine slices when
 * the sprite has a border, and a plain quad otherwise. A rounded rectangle without a sprite
 * borrows a shared disc and so takes the nine-slice route. The fill amount is clamped first, and
 * each route then cuts its own shape to that share.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/core/app.h"
#include "engine/graphics/painter.h"

namespace Engine {
namespace {

/// The sprite behind every rounded rectangle.
struct Disc {
    // Borders of 63.5 on both sides leave 1 of the disc's 128 units in the middle to stretch, so
    // the corners stay round.
    Sprite sprite{
        Texture::FromSvg("disc", R"(<svg width="128" height="128"><circle cx="64" cy="64" r="64" fill="#fff"/></svg>)"),
        SpriteBorder::All(63.5f)};
};

// The tighter direction decides the scale. A 50 by 50 shape in a 200 by 100 rectangle has room for
// 4 and 2, so it becomes 100 by 100 around the same centre.
Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 room = rect.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

/// The part of `rect` that a linear fill shows.
Rect FilledPart(const Rect& rect, FillMode mode, float amount) {
    const Vec2 share{mode == FillMode::Horizontal ? amount : 1, mode == FillMode::Vertical ? amount : 1};
    return {rect.min, rect.min + rect.Size() * share};
}

float ShorterSide(const Rect& rect) {
    return std::min(rect.Size().x, rect.Size().y);
}

// Fans out from the centre, with a vertex at each corner passed and a last one at `amount`. For
// 0.25 the loop stores 0, 0.125 and 0.25 of a turn and stops: 4 vertices, so 6 indices and two
// triangles.
void PaintSector(Painter& painter, const TexturePtr& texture, const Rect& rect, const Color& tint, float amount) {
    // In turns. Between two of these the edge of the square is straight.
    constexpr std::array kCorners{0.0f, 0.125f, 0.375f, 0.625f, 0.875f, 1.0f};
    constexpr std::array<std::uint16_t, 15> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};

    const auto vertexAt = [&](Vec2 uv) { return PaintVertex{rect.min + rect.Size() * uv, uv, tint}; };
    std::array<PaintVertex, kCorners.size() + 1> vertices{vertexAt(Anchor::kCenter)};
    std::size_t count = 1;
    for (const float corner : kCorners) {
        const float angle = std::min(corner, amount) * 2 * kPi;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Stretches the unit direction until it meets the edge of the unit square. At an eighth of
        // a turn both parts are about 0.707, which gives the corner, 0.5 from the centre both
        // ways.
        const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        vertices[count++] = vertexAt(Anchor::kCenter + direction * reach);
        if (corner >= amount) {
            break;
        }
    }
    painter.Triangles(texture, std::span(vertices).first(count), std::span(kFan).first((count - 2) * 3));
}

/// A fill that is shorter than its two round ends shrinks across as well, so that it stays inside its track.
Rect RoundedFill(const Rect& rect, FillMode mode, float amount, float radius) {
    const Rect filled = FilledPart(rect, mode, amount);
    // With a radius of 20, a fill 10 wide and 40 high falls short by 15, so it loses 15 above and
    // below and becomes 10 by 10.
    const float shortfall = std::max(radius - ShorterSide(filled) / 2, 0.0f);
    return (mode == FillMode::Vertical ? Insets::Sides(shortfall) : Insets::Sides(0, shortfall)).Shrink(filled);
}

} // namespace

void Image::Paint(Painter& painter, const Color& tint) const {
    const float amount = fillMode == FillMode::Whole ? 1 : Clamp01(fillAmount);
    Rect rect = GetRect().LocalRect();
    if (amount == 0 || rect.IsEmpty()) {
        return;
    }
    const Sprite& shown = !sprite && cornerRadius > 0 ? App::Current().Get<Disc>().sprite : sprite;
    const SpriteBorder& border = shown.border;
    const float widestBorder = std::max({border.left, border.right, border.top, border.bottom});
    if (shown && keepAspect && widestBorder == 0) {
        rect = FitInside(rect, shown.Size());
    }

    if (fillMode == FillMode::Radial) {
        PaintSector(painter, shown.texture, rect, tint, amount);
    } else if (widestBorder > 0) {
        // Limiting the radius to half the shorter side is what lets `kFullyRound` give half
        // circles: on 200 by 40 it becomes 20.
        const float radius = std::min(cornerRadius > 0 ? cornerRadius : widestBorder, ShorterSide(rect) / 2);
        painter.Sliced(shown, RoundedFill(rect, fillMode, amount, radius), tint, radius / widestBorder);
    } else {
        // The texture is cut by the same share as the rectangle, so a fill uncovers the picture
        // instead of squeezing it.
        const Rect uv = FilledPart({Vec2{0}, Vec2{1}}, fillMode, amount);
        painter.Quad(shown.texture, FilledPart(rect, fillMode, amount), tint, uv);
    }
}

Ref<Image> AddImage(Object& parent, std::string name, const Region& region, Sprite sprite, Color tint) {
    const auto image = AddShape(parent, std::move(name), region, tint);
    image->sprite = std::move(sprite);
    return image;
}

Ref<Image> AddShape(Object& parent, std::string name, const Region& region, Color color, float cornerRadius) {
    const auto image = AddElement<Image>(parent, std::move(name), region);
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

} // namespace Engine

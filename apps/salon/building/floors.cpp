/*
 * Builds flat floor models from rectangles and outlines whose y runs along z. A layer number sets
 * the height, 0.008 apart, so that pieces on different layers do not share a plane. The tiled
 * floors go through Tiled, which cuts the rectangle into cells and adds up what a callback makes
 * of each.
 */
#include "apps/salon/building/floors.h"

#include <algorithm>
#include <cmath>

#include "apps/common/models/shapes.h"
#include "engine/core/random.h"

namespace Game::Orchidia {
namespace {

constexpr float kBorderWidth = 0.12f;
constexpr float kBorderTuck = 0.04f;

Model Flat(Color color, const Outline& outline, int layer = 0) {
    return Decal(color, outline).Laid().At(0, LayerHeight(layer), 0);
}

/// Divides the floor evenly into cells of about `size` and covers each with `tile(cell, column, row)`.
template <class Tile>
Model Tiled(const Rect& floor, Vec2 size, Tile tile) {
    // The cell size bends to the floor, so no cut tiles are left at the edges: 10 units at a size
    // of 1.45 give round(6.9) = 7 cells of about 1.43. A floor much smaller than `size` still gets
    // one cell.
    const Vec2 count = glm::max(glm::round(floor.Size() / size), Vec2{1});
    const Vec2 step = floor.Size() / count;
    Model tiles;
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            const Rect cell{floor.min + step * Vec2{column, row}, floor.min + step * Vec2{column + 1, row + 1}};
            tiles += tile(cell, column, row);
        }
    }
    return tiles;
}

} // namespace

Model Patch(Color color, const Rect& floor, int layer) {
    return Flat(color, {floor.min, {floor.max.x, floor.min.y}, floor.max, {floor.min.x, floor.max.y}}, layer);
}

Model Checker(Color even, Color odd, const Rect& floor, float size) {
    return Tiled(floor, Vec2{size},
                 [&](const Rect& cell, int column, int row) { return Patch((column + row) % 2 ? odd : even, cell); });
}

Model Diamonds(Color ground, Color diamond, const Rect& floor, float size) {
    return Tiled(floor, Vec2{size}, [&](const Rect& cell, int, int) {
        const Vec2 middle = cell.Center();
        const Outline points{
            {middle.x, cell.min.y}, {cell.max.x, middle.y}, {middle.x, cell.max.y}, {cell.min.x, middle.y}};
        // The diamond and its four corners meet without overlapping, so all five can lie on layer
        // 0.
        return Model{
            Flat(diamond, points),
            Flat(ground, {points[0], {cell.max.x, cell.min.y}, points[1]}),
            Flat(ground, {points[1], cell.max, points[2]}),
            Flat(ground, {points[2], {cell.min.x, cell.max.y}, points[3]}),
            Flat(ground, {points[3], cell.min, points[0]}),
        };
    });
}

Model Planks(Color light, Color dark, const Rect& floor, Vec2 size) {
    Random shades;
    return Tiled(floor, {floor.Size().x, size.y}, [&](const Rect& strip, int, int row) {
        Model boards;
        // Rows start 0, 1/3 and 2/3 of a board early in turn. With boards of 2.25 on a strip from
        // 0 to 10, row 1 starts at -0.75 and needs ceil(10.75 / 2.25) = 5 boards; Intersection
        // trims the ends.
        const float start = strip.min.x - size.x * static_cast<float>(row % 3) / 3;
        const int count = static_cast<int>(std::ceil((strip.max.x - start) / size.x));
        for (int i = 0; i < count; ++i) {
            const float left = start + size.x * static_cast<float>(i);
            const Rect board{{left, strip.min.y}, {left + size.x, strip.max.y}};
            // Even rows draw from the lighter half of the range and odd rows from the darker, so
            // neighbouring rows stay apart.
            const float shade = shades.Range(0.0f, 0.5f) + (row % 2 ? 0.5f : 0);
            boards += Patch(Lerp(light, dark, shade), board.Intersection(strip));
        }
        return boards;
    });
}

Model Carpet(Color color, Color border, Vec2 size, float cornerRadius) {
    // Both sides of `size` must exceed 0.32, twice the border and the tuck, or no hole is left: a
    // carpet 1.5 wide has a middle of 1.26 and a hole of 1.18.
    const Vec2 inner = size - 2 * kBorderWidth;
    const float innerRadius = std::max(cornerRadius - kBorderWidth, 0.05f);
    // The border is a ring that ends a little way under the middle, so that the middle is not drawn twice.
    const Vec2 hole = inner - 2 * kBorderTuck;
    return {
        Annulus(border, RoundedOutline(size.x, size.y, cornerRadius),
                RoundedOutline(hole.x, hole.y, std::max(innerRadius - kBorderTuck, 0.05f)))
            .Laid()
            .At(0, LayerHeight(1), 0),
        Flat(color, RoundedOutline(inner.x, inner.y, innerRadius), 2),
    };
}

Model Doily(Color color, Color border, float radius) {
    return {Flat(border, FlowerOutline(radius, 14), 1), Flat(color, OvalOutline(radius * 0.8f, radius * 0.8f, 24), 2)};
}

} // namespace Game::Orchidia

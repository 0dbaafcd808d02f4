/*
 * Paints a rectangle as two triangles whose lower and upper corners carry different colours, so
 * that the blend comes from interpolation between the vertices.
 */
#include "apps/common/theme/gradient.h"

#include "engine/graphics/painter.h"

namespace Game::Theme {

void Gradient::Paint(Painter& painter, const Color& tint) const {
    const auto [low, high] = GetRect().LocalRect();
    const PaintVertex corners[] = {{.position = low, .color = _bottom * tint},
                                   {.position = {high.x, low.y}, .color = _bottom * tint},
                                   {.position = high, .color = _top * tint},
                                   {.position = {low.x, high.y}, .color = _top * tint}};
    // Both triangles share the diagonal from corner 0 to corner 2.
    constexpr std::uint16_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    painter.Triangles(nullptr, corners, kTriangles);
}

} // namespace Game::Theme

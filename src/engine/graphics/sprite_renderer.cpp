/*
 * Works out the rectangle that a sprite fills around its object's origin and paints it there.
 */
#include "engine/graphics/sprite_renderer.h"

#include <algorithm>

#include "engine/graphics/painter.h"

namespace Engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) {
        return {};
    }
    Vec2 shown = size;
    if (sprite.border == SpriteBorder()) {
        // A 100 by 100 sprite in a size of 2 by 1 fits 0.02 and 0.01 times; the smaller makes it 1
        // by 1.
        const Vec2 fit = size / sprite.Size();
        shown = sprite.Size() * std::min(fit.x, fit.y);
    }
    return {-shown / 2.0f, shown / 2.0f};
}

void SpriteRenderer::Paint(Painter& painter) {
    painter.Sliced(sprite, LocalRect(), color * BaseColor(), borderScale);
}

} // namespace Engine

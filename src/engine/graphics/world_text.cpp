/*
 * Lays its text out in a box centred on the origin; LocalRect and Paint share one cached layout.
 */
#include "engine/graphics/world_text.h"

#include "engine/graphics/painter.h"

namespace Engine {

Rect WorldText::LocalRect() const {
    return Layout().area;
}

void WorldText::Paint(Painter& painter) {
    painter.Text(Layout(), BaseColor());
}

const TextLayout& WorldText::Layout() const {
    return _layout.Get(text, style, {-boxSize / 2.0f, boxSize / 2.0f});
}

} // namespace Engine

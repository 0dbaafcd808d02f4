/*
 * Folds the inherited alpha and saturation and the optional material into one tint, and skips the
 * derived painting when that tint is fully transparent.
 */
#include "engine/ui/graphic.h"

#include "engine/graphics/painter.h"

namespace Engine {

void Graphic::Paint(const Brush& brush) const {
    Color tint = material ? color * material->color : color;
    tint.a *= brush.alpha;
    if (tint.a > 0) {
        brush.painter.SetSaturation(brush.saturation * (material ? material->saturation : 1));
        Paint(brush.painter, tint);
    }
}

} // namespace Engine

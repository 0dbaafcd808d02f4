#pragma once

#include "engine/graphics/bitmap.h"

namespace Engine {

/// The distance field of the shape in `shape`'s alpha, at one texel to `scale` of its pixels (an even number) and
/// with `margin` texels around it. `thickening` grows the shape by that many texels.
Bitmap MakeDistanceField(const Bitmap& shape, int scale, int margin, float thickening);

} // namespace Engine

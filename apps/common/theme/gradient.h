#pragma once

#include "apps/common/theme/palette.h"
#include "engine/ui/graphic.h"

namespace Game::Theme {

/// A rectangle that blends from one colour at its top to another at its bottom.
class Gradient final : public Graphic {
public:
    Gradient(Color top, Color bottom) : _top(top), _bottom(bottom) {}

private:
    void Paint(Painter& painter, const Color& tint) const override;

    Color _top;
    Color _bottom;
};

} // namespace Game::Theme

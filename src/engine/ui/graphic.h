#pragma once

#include "engine/core/color.h"
#include "engine/graphics/material.h"
#include "engine/ui/widget.h"

namespace Engine {

class Painter;

/// The painter, with what an element inherits from those above it.
struct Brush {
    Painter& painter;
    float alpha = 1;
    float saturation = 1;
};

/// Something that a canvas paints in its rectangle. An object has one at most; disabling it hides only itself.
class Graphic : public Widget {
public:
    /// Multiplies everything that it paints.
    Color color = kWhite;
    /// Optional: its colour and saturation apply as well.
    MaterialPtr material;
    /// Keeps touches from what lies behind it, for as long as its alpha is above zero. Controls do so anyway.
    bool blocksTouches = false;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Paint(const Brush& brush) const;

private:
    /// Paints in the coordinates of its rectangle.
    virtual void Paint(Painter& painter, const Color& tint) const = 0;
};

} // namespace Engine

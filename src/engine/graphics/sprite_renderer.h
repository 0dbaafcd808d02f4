#pragma once

#include "engine/graphics/flat_renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Shows a sprite in the world, centred on its object.
class SpriteRenderer final : public FlatRenderer {
public:
    Sprite sprite;
    Color color = kWhite;
    /// A sprite with a border fills this; any other is as large as fits it without changing shape.
    Vec2 size{1.0f};
    /// The length in the world of one unit of the sprite's border.
    float borderScale = 0.01f;

private:
    Rect LocalRect() const override;
    void Paint(Painter& painter) override;
};

} // namespace Engine

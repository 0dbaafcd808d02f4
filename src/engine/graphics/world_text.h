#pragma once

#include <string>

#include "engine/graphics/flat_renderer.h"
#include "engine/graphics/text/text_layout.h"

namespace Engine {

/// A text that stands in the world without a canvas: signs, door labels, scores.
class WorldText final : public FlatRenderer {
public:
    std::string text;
    TextStyle style{.size = 0.5f};
    /// The box that it is aligned and wrapped in, centred on its object.
    Vec2 boxSize{0.0f};

private:
    Rect LocalRect() const override;
    void Paint(Painter& painter) override;
    const TextLayout& Layout() const;

    mutable CachedTextLayout _layout;
};

} // namespace Engine

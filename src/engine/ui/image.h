#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// How an image shows a part of itself.
enum class FillMode {
    Whole,
    /// From the left. A rounded or nine-sliced image keeps its round end.
    Horizontal,
    /// From the bottom.
    Vertical,
    /// Clockwise from twelve o'clock.
    Radial,
};

/// A picture, or without one a rectangle of plain colour. A sprite with a border is nine-sliced.
class Image final : public Graphic {
public:
    /// A corner radius that makes the shorter sides half circles.
    static constexpr float kFullyRound = 1e6f;

    Sprite sprite;
    /// Rounds a plain rectangle. Of a nine-sliced sprite it is the size of the corners, which at 0 keep their own.
    float cornerRadius = 0;
    /// Shows a picture without a border undistorted, as large as fits.
    bool keepAspect = true;
    FillMode fillMode = FillMode::Whole;
    /// The share that shows, unless the mode is `Whole`.
    float fillAmount = 1;

private:
    void Paint(Painter& painter, const Color& tint) const override;
};

/// Adds a picture.
Ref<Image> AddImage(Object& parent, std::string name, const Region& region, Sprite sprite, Color tint = kWhite);
/// Adds a rectangle of plain colour.
Ref<Image> AddShape(Object& parent, std::string name, const Region& region, Color color, float cornerRadius = 0);

} // namespace Engine

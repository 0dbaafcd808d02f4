#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture for drawing with; (0, 0) is its bottom left corner and (1, 1) its top right. It repeats on meshes and
/// not on sprites. Nothing is decoded until it is drawn or measured, so a run without a picture never pays for one.
class Texture {
public:
    /// What the pixels stand for.
    enum class Kind {
        Picture,
        /// Alpha is the distance to a shape's edge, which keeps the shape sharp at any size.
        DistanceField,
    };

    /// `paint` is called once, when the pixels are first needed; `density` of them make one unit of `Size`.
    explicit Texture(std::function<Bitmap()> paint, float density = 1.0f, Kind kind = Kind::Picture);

    static TexturePtr FromPixels(Bitmap pixels);
    /// From a PNG file's content. `name` is for the error that is logged when it turns out to be unreadable.
    static TexturePtr FromPng(std::string name, std::string png);
    /// From an SVG document, drawn with `density` pixels to each unit of its width and height.
    static TexturePtr FromSvg(std::string name, std::string svg, float density = 2.0f);

    /// A PNG's size in pixels, an SVG's in its own units.
    Vec2 Size() const;
    /// Never empty: an unreadable picture is one magenta pixel.
    const Bitmap& Pixels() const;
    Kind GetKind() const { return _kind; }

    /// The pixels for changing; the next frame shows the change.
    Bitmap& Edit();
    /// Rises with every `Edit`.
    int Revision() const { return _revision; }

private:
    mutable std::function<Bitmap()> _paint;
    mutable std::optional<Bitmap> _pixels;
    float _density;
    Kind _kind;
    int _revision = 0;
};

} // namespace Engine

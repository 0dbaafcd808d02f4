/*
 * Keeps a picture as a function that makes its pixels, and runs it when they are first needed. The
 * From functions wrap their source data in such a function; Pixels calls it, stores the bitmap and
 * drops the function. Size and Edit go through Pixels, so they trigger the same work.
 */
#include "engine/graphics/texture.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr Color32 kUnreadable{255, 0, 255, 255};

/// A bad picture is reported once, and the frame goes on without it.
std::function<Bitmap()> Reporting(std::string name, std::function<Bitmap()> decode) {
    return [name = std::move(name), decode = std::move(decode)] {
        try {
            return decode();
        } catch (const std::runtime_error& error) {
            Log::Error("Cannot read the picture {}: {}", name, error.what());
            return Bitmap();
        }
    };
}

} // namespace

Texture::Texture(std::function<Bitmap()> paint, float density, Kind kind)
    : _paint(std::move(paint)), _density(density), _kind(kind) {}

TexturePtr Texture::FromPixels(Bitmap pixels) {
    // Moving the pixels out leaves the function empty-handed, which works because Pixels drops it
    // after one successful call.
    return std::make_shared<Texture>([pixels = std::move(pixels)]() mutable { return std::move(pixels); });
}

TexturePtr Texture::FromPng(std::string name, std::string png) {
    auto decode = [png = std::move(png)] { return Bitmap::DecodePng(png); };
    return std::make_shared<Texture>(Reporting(std::move(name), std::move(decode)));
}

TexturePtr Texture::FromSvg(std::string name, std::string svg, float density) {
    auto decode = [svg = std::move(svg), density] { return Bitmap::DecodeSvg(svg, density); };
    return std::make_shared<Texture>(Reporting(std::move(name), std::move(decode)), density);
}

Vec2 Texture::Size() const {
    // At a density of 2, 200 pixels measure 100 units.
    return Vec2(Pixels().width, Pixels().height) / _density;
}

const Bitmap& Texture::Pixels() const {
    if (!_pixels) {
        Bitmap painted = _paint();
        _pixels = painted.pixels.empty() ? Bitmap(1, 1, kUnreadable) : std::move(painted);
        // Frees what the function captured, such as the encoded file.
        _paint = nullptr;
    }
    return *_pixels;
}

Bitmap& Texture::Edit() {
    // Fills _pixels first; without this, an edit before the first use would dereference an empty
    // optional.
    Pixels();
    ++_revision;
    return *_pixels;
}

} // namespace Engine

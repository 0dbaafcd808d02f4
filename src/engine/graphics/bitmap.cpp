/*
 * Turns PNG and SVG content into RGBA pixels and writes pixels out as PNG, with SDL surfaces as
 * the step between. Surfaces that SDL returns go through Require, which throws SDL's error text on
 * null, so the code after it can use them without a test.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/graphics/sdl_surface.h"

namespace Engine {
namespace {

static_assert(sizeof(Color32) == 4, "A bitmap's pixels are handed to libraries as RGBA bytes");

SurfacePtr Require(SDL_Surface* surface) {
    if (surface == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return SurfacePtr(surface);
}

auto OpenStream(std::string_view bytes) {
    return std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
}

} // namespace

Bitmap ToBitmap(SDL_Surface& surface) {
    const SurfacePtr rgba = Require(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    // With no columns, At(0, row) would index an empty vector, hence the test of the width.
    for (int row = 0; row < bitmap.height && bitmap.width > 0; ++row) {
        // Goes row by row because a surface's pitch may be more than width * 4 bytes, and that
        // padding must not reach the bitmap.
        std::memcpy(&bitmap.At(0, row), static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{row} * rgba->pitch,
                    bitmap.width * sizeof(Color32));
    }
    return bitmap;
}

Bitmap::Bitmap(int columns, int rows, Color32 fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

void Bitmap::Paste(const Bitmap& source, int column, int row) {
    for (int y = std::max(row, 0); y < std::min(row + source.height, height); ++y) {
        // A source 4 wide pasted at column -2 fills x = 0 and 1 from its columns 2 and 3.
        for (int x = std::max(column, 0); x < std::min(column + source.width, width); ++x) {
            At(x, y) = source.At(x - column, y - row);
        }
    }
}

Bitmap Bitmap::DecodePng(std::string_view png) {
    if (png.empty()) {
        throw std::runtime_error("The file is empty");
    }
    return ToBitmap(*Require(IMG_LoadPNG_RW(OpenStream(png).get())));
}

Bitmap Bitmap::DecodeSvg(std::string_view svg, float density) {
    const auto draw = [svg](int width) { return Require(IMG_LoadSizedSVG_RW(OpenStream(svg).get(), width, 0)); };
    const SurfacePtr natural = draw(0);
    // A height of 0 lets SDL_image keep the aspect ratio. A document 24 wide at density 2.5 is
    // drawn a second time, 60 wide, instead of being scaled up from pixels.
    return ToBitmap(density == 1.0f ? *natural : *draw(static_cast<int>(static_cast<float>(natural->w) * density)));
}

void Bitmap::SavePng(const std::string& path) const {
    // SDL only reads the pixels here, but has no surface of constant ones.
    const SurfacePtr surface = Require(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels.data()), width, height, 32, width * int{sizeof(Color32)}, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    }
}

} // namespace Engine

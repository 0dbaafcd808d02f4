#pragma once

#include <memory>

#include <SDL_surface.h>

#include "engine/graphics/bitmap.h"

namespace Engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns a picture made by one of the SDL libraries. For source files only: it brings SDL's headers along.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Bitmap ToBitmap(SDL_Surface& surface);

} // namespace Engine

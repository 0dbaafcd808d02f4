#pragma once

#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"
#include "host/gl/gl_renderer.h"

namespace Engine {
class App;
}

namespace Host {

/// The real renderer on a context of its own that needs no display: for screenshots, tests and benchmarks.
class OffscreenRenderer {
public:
    /// Throws `std::runtime_error` when no OpenGL ES 3.0 context can be had.
    OffscreenRenderer();
    ~OffscreenRenderer();

    /// Draws the app as it stands, at its screen's size, and waits until the picture is complete.
    DrawStats Draw(Engine::App& app);
    /// The picture last drawn.
    Engine::Bitmap ReadPixels();

private:
    class Context;
    std::unique_ptr<Context> _context;
    GlRenderer _renderer;
};

/// Draws the app as it stands into a PNG file. Throws `std::runtime_error` when that fails.
DrawStats SaveScreenshot(Engine::App& app, const std::string& path);

} // namespace Host

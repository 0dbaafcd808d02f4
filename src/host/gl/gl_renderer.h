#pragma once

#include <memory>

namespace Engine {
struct Bitmap;
struct DrawList;
} // namespace Engine

namespace Host {

/// What a frame cost.
struct DrawStats {
    /// In all passes, the shadow map's included.
    int drawCalls = 0;
    /// Those drawn for the picture; the shadow map's are counted apart.
    int triangles = 0;
    int shadowTriangles = 0;
};

/// Draws draw lists with OpenGL ES 3.0. One context must be current for its whole life. It brings its own colour and
/// depth buffers, so the window needs only its picture.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    /// Draws a frame into the renderer's own picture. Throws `std::runtime_error` when the driver refuses a shader
    /// or a buffer of the frame's size.
    DrawStats Draw(const Engine::DrawList& list);
    /// Copies the picture to the context's window, which the caller then swaps.
    void Present();
    /// Waits until the picture is complete.
    void Finish();
    Engine::Bitmap ReadPixels();

private:
    class Passes;
    std::unique_ptr<Passes> _passes;
};

} // namespace Host

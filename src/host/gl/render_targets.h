#pragma once

#include "engine/graphics/bitmap.h"
#include "host/gl/gl_object.h"
#include "host/gl/program.h"

namespace Host {

/// The scene's depth as the sun sees it. Its texture stays bound to `kTextureUnit`.
class ShadowMap {
public:
    static constexpr int kTextureUnit = 1;

    ShadowMap();

    /// Clears it and makes it the target.
    void Begin();

private:
    GlTexture _depth;
    GlFramebuffer _framebuffer;
};

/// Copies the world's picture with its edges smoothed. Multisampling smooths them better, but a software rasteriser
/// pays for each sample nearly as much as for a pixel: four samples cost three times what this pass does.
class EdgeSmoother {
public:
    static constexpr int kTextureUnit = 2;

    EdgeSmoother();

    /// Draws the texture bound to `kTextureUnit` over the whole target.
    void Draw(int width, int height) const;

private:
    Program _program;
    GlVertexArray _noVertices;
};

/// A frame's buffers: the world is drawn into a texture, and copied with smoothed edges into the picture, which
/// takes the overlay.
class FrameTarget {
public:
    /// Throws `std::runtime_error` when the driver has no buffers of that size.
    FrameTarget(int width, int height);

    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    /// Clears the world's buffers and makes them the target.
    void BeginWorld(const Engine::Color& background);
    /// Smooths the world into the picture and makes the picture the target.
    void BeginOverlay(const EdgeSmoother& smoother);
    void CopyToWindow();
    Engine::Bitmap ReadPixels();

private:
    void Copy(GLuint from, GLuint to) const;

    int _width;
    int _height;
    GlTexture _worldColor;
    GlRenderbuffer _worldDepth;
    GlRenderbuffer _pictureColor;
    GlFramebuffer _world;
    GlFramebuffer _picture;
};

} // namespace Host

#pragma once

#include <array>
#include <cstdint>

#include "engine/graphics/bitmap.h"
#include "host/gl/gl_object.h"
#include "host/gl/program.h"

namespace Host {

/// A square of depth as the sun sees it.
class DepthMap {
public:
    explicit DepthMap(int size);

    const GlTexture& Texture() const { return _depth; }
    const GlFramebuffer& Framebuffer() const { return _framebuffer; }

private:
    GlTexture _depth;
    GlFramebuffer _framebuffer;
};

/// The scene's depth as the sun sees it: what stands still comes from a larger map that is drawn only when it changes,
/// and the rest is drawn each frame. The frame's texture stays bound to `kTextureUnit`.
class ShadowMap {
public:
    static constexpr int kTextureUnit = 1;

    ShadowMap();

    /// The revision of the still map as it was last drawn.
    std::uint64_t StillRevision() const { return _stillRevision; }
    /// Clears the still map, or only the texels from x0, y0 up to x1, y1 when given, and makes it the target.
    void BeginStill(std::uint64_t revision, const std::array<int, 4>* changed);
    /// Clears the frame's map, copies what stands still into it from `offset` in the still map when `withStill`, and
    /// makes it the target.
    void Begin(bool withStill, const std::array<int, 2>& offset);

private:
    DepthMap _frame;
    DepthMap _still;
    std::uint64_t _stillRevision = 0;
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

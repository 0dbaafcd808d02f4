#pragma once

#include "engine/graphics/bitmap.h"
#include "host/gl/gl_object.h"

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

/// A frame's buffers: the world is drawn multisampled, and then resolved into the picture, which takes the overlay.
class FrameTarget {
public:
    /// Throws `std::runtime_error` when the driver has no buffers of that size.
    FrameTarget(int width, int height);

    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    /// Clears the multisampled buffers and makes them the target.
    void BeginWorld(const Engine::Color& background);
    /// Resolves the world and makes the picture the target.
    void BeginOverlay();
    void CopyToWindow();
    Engine::Bitmap ReadPixels();

private:
    void Copy(GLuint from, GLuint to) const;

    int _width;
    int _height;
    GlRenderbuffer _worldColor;
    GlRenderbuffer _worldDepth;
    GlRenderbuffer _pictureColor;
    GlFramebuffer _world;
    GlFramebuffer _picture;
};

} // namespace Host

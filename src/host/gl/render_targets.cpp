/*
 * Owns the buffers a frame passes through and sets the GL state for each stage. The order is the
 * still shadow map when it has changed, the frame's shadow map, the world, and then the overlay,
 * after which the picture can be copied to the window or read back. Each step that begins a stage
 * leaves its framebuffer bound for the draws that follow. Shadow and world textures keep texture
 * units of their own, and unit 0 is made active again after each use of them.
 */
#include "host/gl/render_targets.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/graphics/draw_list.h"
#include "host/gl/shaders.h"

namespace Host {
namespace {

/// Texels left clear around the shadow map, so that whatever lies outside it reads as sunlit.
constexpr int kShadowMargin = 2;

// Checks whichever framebuffer is bound, so it has to be called before the next one is bound.
void RequireComplete(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw into {}x{} pixels", width, height));
    }
}

/// Gives the texture bound to the active unit its storage, read between texels and never beyond its edges.
void AllocateTexture(GLenum format, int width, int height) {
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

DepthMap::DepthMap(int size) {
    glBindTexture(GL_TEXTURE_2D, _depth.Name());
    AllocateTexture(GL_DEPTH_COMPONENT16, size, size);
    // Makes a shader's reading a comparison instead of a depth. By GL's default rule it gives 1
    // where the point is no farther than the stored depth, and linear filtering then blends the
    // results of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(), 0);
    RequireComplete(size, size);
}

ShadowMap::ShadowMap() : _frame(Engine::kShadowMapSize), _still(Engine::kStillShadowMapSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Framebuffer().Name());
    // Clears the margin too. The copy in `Begin` never writes there, so it relies on the margin
    // being clear already.
    glClear(GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _frame.Texture().Name());
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMap::BeginStill(std::uint64_t revision, const std::array<int, 4>* changed) {
    constexpr int kSize = Engine::kStillShadowMapSize;
    glBindFramebuffer(GL_FRAMEBUFFER, _still.Framebuffer().Name());
    glViewport(0, 0, kSize, kSize);
    if (changed != nullptr) {
        const auto [x0, y0, x1, y1] = *changed;
        // GL takes a corner and a size: {100, 40, 260, 100} becomes a box of 160 by 60 at 100, 40.
        // The box limits the clear and also the draws that follow, so depth outside it survives.
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glEnable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Recorded before anything is drawn, so the caller must go on to draw what belongs in the
    // cleared area.
    _stillRevision = revision;
}

void ShadowMap::Begin(bool withStill, const std::array<int, 2>& offset) {
    constexpr int kSize = Engine::kShadowMapSize;
    constexpr int kInside = kSize - kShadowMargin;
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Framebuffer().Name());
    glViewport(0, 0, kSize, kSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (withStill) {
        // The copy fills all but the margin, which nothing ever draws on. A plain copy, with no scissor and no clear
        // before it, lets the driver copy memory instead of drawing.
        const auto [x, y] = offset;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _still.Framebuffer().Name());
        // Both squares have the same size, as a depth copy with GL_NEAREST needs no scaling. If
        // the map were 1024 wide and the offset 300, 200, texels 302, 202 up to 1322, 1222 would
        // land on 2, 2 up to 1022, 1022.
        glBlitFramebuffer(x + kShadowMargin, y + kShadowMargin, x + kInside, y + kInside, kShadowMargin, kShadowMargin,
                          kInside, kInside, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Set only after the clear, which must reach the margin, while the draws that follow must not.
    glScissor(kShadowMargin, kShadowMargin, kSize - 2 * kShadowMargin, kSize - 2 * kShadowMargin);
    glEnable(GL_SCISSOR_TEST);
}

EdgeSmoother::EdgeSmoother() : _program("", Shaders::kScreenVertex, Shaders::kSmoothFragment) {
    _program.Use();
    // Sets a uniform of the program in use, hence `Use` first. The program keeps the value, so
    // once is enough.
    glUniform1i(_program.Uniform("world"), kTextureUnit);
}

void EdgeSmoother::Draw(int width, int height) const {
    _program.Use();
    glUniform2f(_program.Uniform("texel"), 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(_noVertices.Name());
    // The vertex shader turns vertex numbers 0, 1 and 2 into the corners (-1, -1), (3, -1) and
    // (-1, 3), so the bound vertex array needs no attributes.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

FrameTarget::FrameTarget(int width, int height) : _width(width), _height(height) {
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum attachment, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    // The world's colour is a texture because the smoother samples it. The picture is only drawn
    // into, copied and read, so a renderbuffer will do.
    glActiveTexture(GL_TEXTURE0 + EdgeSmoother::kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _worldColor.Name());
    AllocateTexture(GL_RGBA8, width, height);
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, _world.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _worldColor.Name(), 0);
    attach(_worldDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    RequireComplete(width, height);

    glBindFramebuffer(GL_FRAMEBUFFER, _picture.Name());
    attach(_pictureColor, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    RequireComplete(width, height);
}

void FrameTarget::BeginWorld(const Engine::Color& background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _world.Name());
    // `BeginOverlay` sets no viewport and relies on this one, so shadow passes, which set their
    // own, belong before this call.
    glViewport(0, 0, _width, _height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameTarget::BeginOverlay(const EdgeSmoother& smoother) {
    // Spares a phone's tiled renderer from writing the depth back to memory.
    constexpr std::array<GLenum, 1> kDone{GL_DEPTH_ATTACHMENT};
    // Acts on the framebuffer that is bound, so the world must still be the target here and the
    // picture is bound only afterwards.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, kDone.size(), kDone.data());
    glBindFramebuffer(GL_FRAMEBUFFER, _picture.Name());
    glActiveTexture(GL_TEXTURE0 + EdgeSmoother::kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _worldColor.Name());
    glActiveTexture(GL_TEXTURE0);
    // Writes each pixel with blending off, which is why the picture is never cleared. The states
    // it turns off stay off for the overlay.
    smoother.Draw(_width, _height);
}

void FrameTarget::CopyToWindow() {
    Copy(_picture.Name(), 0);
}

Engine::Bitmap FrameTarget::ReadPixels() {
    Engine::Bitmap bitmap(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture.Name());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first, so rows trade places around the middle: with a height of 5,
    // 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int row = 0; row < _height / 2; ++row) {
        std::swap_ranges(&bitmap.At(0, row), &bitmap.At(0, row) + _width, &bitmap.At(0, _height - 1 - row));
    }
    return bitmap;
}

void FrameTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Host

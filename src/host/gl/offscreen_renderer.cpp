/*
 * Runs the renderer without a window: an EGL context on Mesa's surfaceless platform is made
 * current, the app's frame is built and drawn into the renderer's own buffers, and the pixels are
 * then read back. Each entry point makes the context current again, so several of these renderers
 * can take turns on one thread. A picture must be drawn before it is read.
 */
#include "host/gl/offscreen_renderer.h"

#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/graphics/graphics.h"

namespace Host {

/// An EGL context without any surface: the renderer draws into buffers of its own.
class OffscreenRenderer::Context {
public:
    Context() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
        }
        // Answers for all three calls: when initialising or binding fails, `_context` still holds
        // its initial EGL_NO_CONTEXT.
        if (_context == EGL_NO_CONTEXT) {
            throw std::runtime_error(
                fmt::format("No OpenGL ES 3.0 context without a display (EGL error {:#x})", eglGetError()));
        }
        MakeCurrent();
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The display is the process's own and may serve other contexts, so it stays open.
    ~Context() {
        // Released first, because EGL puts off destroying a context that is still current. The
        // thread is left with no current context.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

    void MakeCurrent() { eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context); }

private:
    EGLDisplay _display;
    EGLContext _context = EGL_NO_CONTEXT;
};

// `_context` is declared before `_renderer`, so it is already current when the renderer is
// constructed.
OffscreenRenderer::OffscreenRenderer() : _context(std::make_unique<Context>()) {}

OffscreenRenderer::~OffscreenRenderer() {
    // `_renderer` is destroyed after this body but before `_context`, and needs its own context
    // current to delete its GL objects.
    _context->MakeCurrent();
}

DrawStats OffscreenRenderer::Draw(Engine::App& app) {
    _context->MakeCurrent();
    const DrawStats stats = _renderer.Draw(app.Get<Engine::Graphics>().BuildFrame());
    _renderer.Finish();
    return stats;
}

Engine::Bitmap OffscreenRenderer::ReadPixels() {
    _context->MakeCurrent();
    return _renderer.ReadPixels();
}

DrawStats SaveScreenshot(Engine::App& app, const std::string& path) {
    OffscreenRenderer renderer;
    const DrawStats stats = renderer.Draw(app);
    renderer.ReadPixels().SavePng(path);
    return stats;
}

} // namespace Host

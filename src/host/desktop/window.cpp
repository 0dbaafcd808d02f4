#include "host/desktop/window.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/launch/launch_error.h"

namespace Host {
namespace {

/// The share of the desktop's height that the default window takes at most, leaving room for its title bar.
constexpr float kLargestDesktopShare = 0.94f;

SdlSubsystem StartVideo() {
    // Left to choose, SDL falls back to drawing off screen, and the game would run unseen. The environment variable
    // SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

WindowSize DefaultSize() {
    WindowSize size;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const int height =
            std::min(size.height, static_cast<int>(kLargestDesktopShare * static_cast<float>(desktop.h)));
        size = {size.width * height / size.height, height};
    }
    return size;
}

} // namespace

Window::Window(const std::string& title, std::optional<WindowSize> size) : _video(StartVideo()) {
    if (!_video) {
        throw LaunchError(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const auto [width, height] = size ? *size : DefaultSize();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        throw LaunchError(fmt::format("cannot open a window with OpenGL ES 3.0 ({})", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(_window.get(), WindowSize::kSmallestSide, WindowSize::kSmallestSide);
    // Adaptive synchronisation lets a late frame through at once instead of halving the frame rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    SDL_StopTextInput();
    Measure();
}

float Window::Dpi() const {
    return WindowSize::kDpi * _pixelsPerPoint;
}

void Window::Measure() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    _pixels = {std::max(width, 1), std::max(height, 1)};
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    _pixelsPerPoint = _pixels.x / static_cast<float>(std::max(width, 1));
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Host

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/screen.h"
#include "host/desktop/sdl_subsystem.h"
#include "host/launch/window_size.h"

namespace Host {

/// A resizable window whose OpenGL ES 3.0 context is current.
class Window final : public Engine::IScreen {
public:
    /// Without a size it takes the default one, shrunk to fit the desktop. Throws `LaunchError` when there is no
    /// display or no OpenGL ES 3.0.
    Window(const std::string& title, std::optional<WindowSize> size);

    Engine::Vec2 Size() const override { return _pixels; }
    /// The window stands in for a phone, so this is a phone's density and not the monitor's, by which the default
    /// window would pass for a tablet.
    float Dpi() const override;

    /// Pixels to one of the points in which the desktop places windows and the mouse.
    float PixelsPerPoint() const { return _pixelsPerPoint; }
    /// Takes note of the window's present size.
    void Measure();
    void Swap();

private:
    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> _context{nullptr, SDL_GL_DeleteContext};
    Engine::Vec2 _pixels{1, 1};
    float _pixelsPerPoint = 1;
};

} // namespace Host

#pragma once

#include <exception>

#include "engine/core/app.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/logged_analytics.h"
#include "host/desktop/sdl_audio.h"
#include "host/desktop/sdl_haptics.h"
#include "host/desktop/sdl_input.h"
#include "host/desktop/system_clock.h"
#include "host/desktop/window.h"
#include "host/gl/gl_renderer.h"
#include "host/stand_ins/stand_ins.h"

namespace Host {

/// An app in a window, with the computer's sound card, mouse and keyboard.
class DesktopHost final {
public:
    /// Opens the window. Throws `LaunchError` when that cannot be done.
    DesktopHost(const Engine::AppDefinition& definition, std::optional<WindowSize> size, Engine::RunOptions options);

    /// Plays until the window is closed, the app asks to quit or `shouldEnd` says so. While the window is minimised
    /// the app is paused and no frames run. Throws when the app cannot start or be drawn.
    void Run(const std::function<bool()>& shouldEnd);

private:
    Engine::Platform MakePlatform();
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void Draw();

    Window _window;
    GlRenderer _renderer;
    SystemClock _clock;
    SdlInput _input;
    SdlAudio _audio;
    SdlHaptics _haptics;
    DesktopDevice _device;
    LoggedAnalytics _analytics;
    StandIns _standIns;
    std::exception_ptr _drawFailure;
    /// Last, because everything above outlives it.
    Engine::App _app;
};

} // namespace Host

#include "host/desktop/desktop_host.h"

#include <thread>

#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "host/desktop/frame_pacer.h"
#include "host/launch/run.h"

namespace Host {
namespace {

/// How often a paused app looks for a reason to wake.
constexpr int kPausedPollRate = 10;

} // namespace

DesktopHost::DesktopHost(const Engine::AppDefinition& definition, std::optional<WindowSize> size,
                         Engine::RunOptions options)
    : _window(definition.title, size), _device(definition.name), _app(definition, MakePlatform(), std::move(options)) {
    _app.Get<Engine::Input>();
    _app.On(Engine::Phase::Draw, [this] { Draw(); });
}

void DesktopHost::Run(const std::function<bool()>& shouldEnd) {
    _app.Start();
    FramePacer pacer;
    while (!_app.IsQuitRequested() && !_drawFailure && !shouldEnd()) {
        HandleEvents();
        if (!_app.IsPaused()) {
            _app.Tick();
            _audio.Update();
        }
        const int rate = _app.IsPaused() ? kPausedPollRate : _app.targetFrameRate;
        std::this_thread::sleep_until(pacer.NextFrameAt(FramePacer::Clock::now(), rate));
    }
    _audio.SetPaused(true);
    EndRun(_app);
    if (_drawFailure) {
        std::rethrow_exception(_drawFailure);
    }
}

Engine::Platform DesktopHost::MakePlatform() {
    Engine::Platform platform;
    platform.Provide<Engine::IClock>(_clock);
    platform.Provide<Engine::IScreen>(_window);
    platform.Provide<Engine::IInputSource>(_input);
    platform.Provide<Engine::IAudioOutput>(_audio);
    platform.Provide<Engine::IHaptics>(_haptics);
    platform.Provide<Engine::IDevice>(_device);
    platform.Provide<Engine::IAnalyticsVendor>(_analytics);
    _standIns.ProvideTo(platform);
    return platform;
}

void DesktopHost::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: _app.RequestQuit(); break;
            case SDL_APP_LOWMEMORY: _app.WarnLowMemory(); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
            default: break;
        }
        _input.Handle(event, _window.Size(), _window.PixelsPerPoint());
    }
}

void DesktopHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    _window.Measure();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _app.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _app.SetFocused(false); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        default: break;
    }
}

void DesktopHost::SetPaused(bool paused) {
    _audio.SetPaused(paused);
    _app.SetPaused(paused);
}

void DesktopHost::Draw() {
    // The app would log a failure and go on, but a game without a picture is better ended.
    try {
        _renderer.Draw(_app.Get<Engine::Graphics>().BuildFrame());
        _renderer.Present();
        _window.Swap();
    } catch (...) {
        _drawFailure = std::current_exception();
    }
}

} // namespace Host

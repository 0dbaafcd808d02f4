#pragma once

#include <memory>

#include "engine/core/app.h"
#include "host/headless/headless_devices.h"
#include "host/headless/stepped_clock.h"

namespace Host {

/// Runs an app without a window or a sound card, one frame at a time and as fast as it is asked to.
class HeadlessHost : public HeadlessDevices {
public:
    HeadlessHost();
    ~HeadlessHost();

    /// Ends the running app, if any, and starts a new one.
    Engine::App& Start(Engine::AppDefinition definition, Engine::RunOptions options);
    /// Ends the app as closing the window does: focus lost, pause, quit.
    void Quit();
    /// Ends the app without a word to it.
    void Kill();

    /// Lets `seconds` pass and runs one frame.
    void Step(double seconds);

    SteppedClock clock;
    /// Provide more, or something else, before `Start`.
    Engine::Platform platform;

private:
    std::unique_ptr<Engine::App> _app;
};

} // namespace Host

#include "host/headless/headless_host.h"

#include "engine/input/input.h"
#include "host/launch/run.h"

namespace Host {

HeadlessHost::HeadlessHost() {
    platform.Provide<Engine::IClock>(clock);
    ProvideTo(platform);
}

HeadlessHost::~HeadlessHost() = default;

Engine::App& HeadlessHost::Start(Engine::AppDefinition definition, Engine::RunOptions options) {
    Quit();
    _app = std::make_unique<Engine::App>(std::move(definition), platform, std::move(options));
    _app->Get<Engine::Input>();
    _app->Start();
    return *_app;
}

void HeadlessHost::Quit() {
    if (_app) {
        EndRun(*_app);
    }
    Kill();
}

void HeadlessHost::Kill() {
    _app.reset();
    input.Reset();
}

void HeadlessHost::Step(double seconds) {
    clock.Advance(seconds);
    Engine::App::Current().Tick();
}

} // namespace Host

#include "host/headless/headless_host.h"

namespace Host {

HeadlessHost::HeadlessHost() {
    platform.Provide<Engine::IClock>(clock);
}

HeadlessHost::~HeadlessHost() = default;

Engine::App& HeadlessHost::Start(Engine::AppDefinition definition, Engine::RunOptions options) {
    Quit();
    _app = std::make_unique<Engine::App>(std::move(definition), platform, std::move(options));
    _app->Start();
    return *_app;
}

void HeadlessHost::Quit() {
    if (_app) {
        _app->SetFocused(false);
        _app->SetPaused(true);
        _app->Quit();
    }
    Kill();
}

void HeadlessHost::Kill() {
    _app.reset();
}

void HeadlessHost::Step(double seconds) {
    clock.Advance(seconds);
    Engine::App::Current().Tick();
}

} // namespace Host

#include "host/headless/headless_host.h"

#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "host/launch/run.h"

namespace Host {
namespace {

/// Real seconds. Frames take none here, so a frame waits for the network, to play the same on every run.
constexpr float kLongestWaitForAnAnswer = 5;

} // namespace

HeadlessHost::HeadlessHost() {
    platform.Provide<Engine::IClock>(clock);
    ProvideTo(platform);
}

HeadlessHost::~HeadlessHost() = default;

Engine::App& HeadlessHost::Start(Engine::AppDefinition definition, Engine::RunOptions options) {
    Quit();
    _app = std::make_unique<Engine::App>(std::move(definition), platform, std::move(options));
    _app->Get<Engine::Input>();
    _app->Get<Engine::HttpClient>().lockstepSeconds = kLongestWaitForAnAnswer;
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

#include "tests/fuzz/support/sdk_app.h"

#include <cstdlib>

#include "services_sdk/install.h"
#include "services_sdk/tandril.h"

namespace Fuzz {

using namespace TandrilSDK;

namespace {

constexpr const char* kNobody = "https://127.0.0.1:1";
/// Long frames, so that a few of them pass every time-out and pause.
constexpr double kFrameSeconds = 0.3;
constexpr int kFramesToStart = 25;
constexpr int kFramesToRetry = 6;

/// One for all inputs, since making its certificate is slow. Each input's app then makes one handshake, not one a
/// request.
Testing::TlsServer& Backend() {
    static Testing::TlsServer backend("127.0.0.1", Testing::TlsServer::Connections::Kept);
    return backend;
}

} // namespace

SdkApp::SdkApp() {
    setenv("TANDRIL_BASE_URL", kNobody, 1);
    // Any host but this one is reached through a proxy that is not there.
    setenv("https_proxy", kNobody, 1);

    // Silent, since it would log the exceptions that it has dealt with like those that it has not.
    assets.Write("Tandril/Settings.json",
                 R"({"appId":"app","appSecret":"secret","openMaxRetryAttempts":2,"logLevel":"Suppress"})");
    Install(definition);
}

SdkApp::~SdkApp() {
    host.Quit();
    // Within the run, so that the run frees all it took and the fuzzer need not look for a leak.
    Backend().ForgetRequests();
}

void SdkApp::ConnectBackend(const Testing::Answer& toOpen, const Testing::Answer& toOthers) {
    Backend().ForgetRequests();
    Backend().AnswerWith([toOpen, toOthers](const Testing::ReceivedRequest& request) {
        return request.path == "/user/open" ? toOpen : toOthers;
    });
    setenv("TANDRIL_BASE_URL", Backend().Url().c_str(), 1);
}

bool SdkApp::Launch() {
    Start();
    Tandril::Initialize();
    for (int frame = 0; frame < kFramesToStart && !Tandril::IsReady(); ++frame) {
        host.Step(kFrameSeconds);
    }
    return Tandril::IsReady();
}

void SdkApp::Play() {
    Tandril::LevelStarted(1, "Salon");
    for (const bool focused : {false, true}) {
        for (int frame = 0; frame < kFramesToRetry; ++frame) {
            host.Step(kFrameSeconds);
        }
        Engine::App::Current().SetFocused(focused);
    }
}

} // namespace Fuzz

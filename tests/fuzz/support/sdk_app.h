#pragma once

#include "tests/fuzz/support/fuzzed_app.h"
#include "tests/support/tls_server.h"

namespace Fuzz {

/// An app with the SDK installed. Whatever address an input names, no request leaves this machine.
class SdkApp : public FuzzedApp {
public:
    SdkApp();
    ~SdkApp() override;

    /// Gives it a real backend, with one answer to the open request and one to all others.
    void ConnectBackend(const Testing::Answer& toOpen, const Testing::Answer& toOthers = {});
    /// A backend makes a run many times slower. Where its answers are not the input, only some inputs get one.
    static bool DeservesBackend(std::string_view input) { return input.size() % 8 == 0; }

    /// Starts the app and the SDK, and says whether that got ready.
    bool Launch();
    /// Sends an event, and loses and regains the focus, so that requests are saved, read back and tried again.
    void Play();
};

} // namespace Fuzz

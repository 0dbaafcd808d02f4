#pragma once

#include "host/headless/headless_host.h"
#include "tests/support/temporary_folder.h"

namespace Fuzz {

/// An app on the headless host with folders of its own, for one input. A callback that fails in it is a finding.
class FuzzedApp : private Engine::ILogSink {
public:
    FuzzedApp();
    ~FuzzedApp() override;

    /// Quits the running app, if any, and starts it on the same folders.
    Engine::App& Start();

    Testing::TemporaryFolder data;
    Testing::TemporaryFolder assets;
    Engine::AppDefinition definition;
    /// Searched after `assets`.
    std::vector<std::string> moreAssetFolders;
    bool callbacksMayFail = false;
    Host::HeadlessHost host;

private:
    void Write(const Engine::LogLine& line) override;
};

} // namespace Fuzz

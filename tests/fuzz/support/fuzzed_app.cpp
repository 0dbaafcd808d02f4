/*
 * Hosts an app with one empty scene for the fuzzers, and acts as its log so that a logged
 * exception fails the run unless `callbacksMayFail` is set.
 */
#include "tests/fuzz/support/fuzzed_app.h"

#include "tests/fuzz/support/fuzzer.h"

namespace Fuzz {

using namespace Engine;

FuzzedApp::FuzzedApp() {
    definition.scenes = {{"Empty", [](Object&) {}}};
    host.platform.Provide<ILogSink>(*this);
}

FuzzedApp::~FuzzedApp() {
    host.Quit();
}

App& FuzzedApp::Start() {
    RunOptions options{.dataFolder = data.Path(), .assetFolders = moreAssetFolders};
    // The fuzzer's own folder goes in front of the additional ones.
    options.assetFolders.insert(options.assetFolders.begin(), assets.Path());
    return host.Start(definition, std::move(options));
}

void FuzzedApp::Write(const LogLine& line) {
    Require(callbacksMayFail || line.level != LogLevel::Exception, "no callback fails, but: " + line.text);
}

} // namespace Fuzz

// Each line of the input is one of the files that the SDK and its plugin find at start.

#include <array>

#include "services_sdk/tandril.h"
#include "tests/fuzz/support/fuzzer.h"
#include "tests/fuzz/support/sdk_app.h"

namespace {

constexpr std::array kFiles = {
    "Tandril/OpenResponseCacheFile.json", "Tandril/TandrilDataQueue.json", "Tandril/TandrilId.json",
    "Tandril/OfflineSession.dat",         "Native/Installation.json",      "Preferences.json"};
/// Tells the SDK to go by its cached answer.
constexpr int kNoContent = 204;

} // namespace

void Fuzz::Try(std::string_view input) {
    SdkApp app;
    if (SdkApp::DeservesBackend(input)) {
        app.ConnectBackend({.status = kNoContent});
    }
    const auto lines = Lines(input, kFiles.size());
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        app.data.Write(kFiles[i], lines[i]);
    }
    if (app.Launch()) {
        Require(!TandrilSDK::Tandril::TandrilId().empty(), "a ready SDK has an id for the user");
    } else {
        Require(lines[0].find("blocked") != std::string::npos || lines[0].find("appUpdate") != std::string::npos,
                "only an update or a block keeps the game from starting");
    }
    app.Play();
}

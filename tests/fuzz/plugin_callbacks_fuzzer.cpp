// The input's lines are the arguments of the native plugin's messages, which take turns.

#include <array>

#include "engine/scene/scenes.h"
#include "services_sdk/consent/cmp_service.h"
#include "services_sdk/core/tandril_core.h"
#include "tests/fuzz/support/fuzzer.h"
#include "tests/fuzz/support/sdk_app.h"

using namespace TandrilSDK;

namespace {

constexpr std::array kMessages = {"OnForwardEvent", "OnFailedRequest", "OnInstallReferrer", "OnSetConsentResult",
                                  "OnUserConsentAction"};
/// Some messages cause a request each, which is slow.
constexpr std::size_t kMostMessages = 2 * kMessages.size();

} // namespace

void Fuzz::Try(std::string_view input) {
    SdkApp app;
    if (SdkApp::DeservesBackend(input)) {
        app.ConnectBackend({.body = R"({"tandrilId":"user","settings":{"isEventCollectionEnabled":true}})"});
    }
    Require(app.Launch(), "the SDK starts");
    CmpService::Instance().ShowCmp([](const std::optional<CmpError>& error) {
        // The callback may come without an error; one that comes with a code outside the
        // enumeration has no name and fails here.
        Require(!error || !EnumName(error->Code).empty(), "a consent error has a known code");
    });

    // Asks for at least one line, so that `lines[0]` exists even for empty input. That line serves
    // twice, as the background callback and as the first message.
    const auto lines = Lines(input, 1);
    TandrilPlugin::HandleBackgroundCallback(lines[0]);
    for (std::size_t i = 0; i < std::min(lines.size(), kMostMessages); ++i) {
        SendMessageTo(TandrilCore::kObjectName, kMessages[i % kMessages.size()], lines[i]);
    }
    app.Play();
}

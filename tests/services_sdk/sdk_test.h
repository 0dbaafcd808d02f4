#pragma once

#include <gmock/gmock.h>

#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/tandril.h"
#include "tests/support/app_test.h"
#include "tests/support/tls_server.h"
#include "tests/support/ui_checks.h"

namespace Engine {
void PrintTo(const Json& json, std::ostream* out);
}

namespace TandrilSDK {

using namespace std::chrono_literals;
using Testing::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

/// An app with the SDK installed, and a real HTTPS backend that refuses any request that is not properly signed.
/// The SDK is not started before `Launch`.
class SdkTest : public Testing::AppTest {
protected:
    static constexpr const char* kSecret = "a secret of the test";

    SdkTest();
    ~SdkTest() override;
    void TearDown() override;

    /// What the backend answers at a path such as "/user/open" from now on. Elsewhere it answers 200.
    void AnswerAt(const std::string& path, Answer answer);
    /// Answers the open request with events on, and with these members besides.
    void AnswerOpenWith(const Json& settings, const Json& compliance = {});

    /// Initialises the SDK and says whether it reported itself ready within the limit.
    bool Launch(Testing::Duration limit = 1s);
    /// Takes the focus away and lets what that sends end.
    void LoseFocus();

    /// The envelopes and the payloads that have arrived at a path.
    std::vector<Json> Envelopes(const std::string& path) const;
    std::vector<Json> Payloads(const std::string& path) const;
    /// The names of the events that have arrived, sorted.
    std::vector<std::string> EventNames() const;
    /// The last event of that name, or null.
    Json EventNamed(std::string_view name) const;
    Json SdkFile(const std::string& name) const { return Json::Parse(data.Read("Tandril/" + name)); }

    /// Whether an active label shows exactly this text.
    static bool Shows(std::string_view text);

    Testing::TlsServer backend;
    int readyCount = 0;

private:
    std::map<std::string, Answer> _answers;
};

} // namespace TandrilSDK

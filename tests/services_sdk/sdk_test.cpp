/*
 * Drives the SDK against a local HTTPS backend. The constructor points the environment at the
 * backend, installs the app and sets a first answer to the open request; a test may change the
 * answers before `Launch` starts the SDK. The answers live in `_answers`, of which the backend
 * gets a copy at each change, and what arrived is read back from the backend's requests as
 * envelopes, then payloads, then events. The signature check is made when a request is answered
 * and again in `TearDown`.
 */
#include "tests/services_sdk/sdk_test.h"

#include <openssl/hmac.h>

#include "engine/crypto/digest.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "services_sdk/install.h"

void Engine::PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

namespace TandrilSDK {
namespace {

constexpr const char* kAppId = "app-7";

bool IsSigned(const Testing::ReceivedRequest& request, std::string_view secret) {
    // 32 bytes is the length of a SHA-256 digest, which `HMAC` writes straight into the string.
    std::string digest(32, '\0');
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(request.body.data()), request.body.size(),
         reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    auto headers = request.headers;
    return headers["Authorization"] == ToHex(digest) && headers["App-Id"] == kAppId &&
           headers["Content-Type"] == "application/json";
}

} // namespace

SdkTest::SdkTest() {
    // The environment has to win over this app id: a request that carried "overridden" would fail
    // `IsSigned` and get a 401.
    assets.Write("Tandril/Settings.json", R"({"appId":"overridden","logLevel":"Suppress"})");
    setenv("TANDRIL_BASE_URL", (backend.Url() + "/v2").c_str(), 1);
    setenv("TANDRIL_APP_ID", kAppId, 1);
    setenv("TANDRIL_APP_SECRET", kSecret, 1);
    definition.identifier = "com.example.game";
    definition.version = "1.2.0";
    definition.scenes = {{"Empty", [](Object&) {}}};
    Install(definition);
    AnswerOpenWith({});
}

SdkTest::~SdkTest() {
    for (const char* variable : {"TANDRIL_BASE_URL", "TANDRIL_APP_ID", "TANDRIL_APP_SECRET"}) {
        unsetenv(variable);
    }
}

void SdkTest::TearDown() {
    AppTest::TearDown();
    EXPECT_EQ(TakeLogged(kSecret), 0);
    for (const auto& request : backend.Requests()) {
        EXPECT_TRUE(IsSigned(request, kSecret)) << request.path;
    }
}

void SdkTest::AnswerAt(const std::string& path, Answer answer) {
    _answers["/v2" + path] = std::move(answer);
    // The lambda is mutable because `[]` adds a default answer for a path that has none.
    backend.AnswerWith([answers = _answers](const Testing::ReceivedRequest& request) mutable {
        return IsSigned(request, kSecret) ? answers[request.path] : Answer{.status = 401};
    });
}

void SdkTest::AnswerOpenWith(const Json& settings, const Json& compliance) {
    const Json response = Json::ObjectOf({{"tandrilId", "backend-1"},
                                          {"token", "token-1"},
                                          {"settings", Json(settings).Set("isEventCollectionEnabled", true)},
                                          {"compliance", compliance}});
    AnswerAt("/user/open", {.body = response.Dump()});
}

bool SdkTest::Launch(Testing::Duration limit) {
    readyCount = 0;
    // Connected before `Initialize`, so a signal raised during that call is counted too.
    TandrilCallbacks::OnSDKInitialized().Connect(GetApp(), [this] { ++readyCount; });
    Tandril::Initialize();
    const bool isReady = RunUntil([this] { return readyCount > 0; }, limit);
    RunFrames(2);
    return isReady;
}

void SdkTest::LoseFocus() {
    GetApp().SetFocused(false);
    RunFrames();
}

std::vector<Json> SdkTest::Envelopes(const std::string& path) const {
    std::vector<Json> envelopes;
    for (const auto& request : backend.Requests()) {
        if (request.path == "/v2" + path) {
            envelopes.push_back(Json::Parse(request.body));
        }
    }
    return envelopes;
}

std::vector<Json> SdkTest::Payloads(const std::string& path) const {
    std::vector<Json> payloads = Envelopes(path);
    for (Json& payload : payloads) {
        // The envelope carries its payload as JSON text, so it is parsed a second time.
        payload = Json::Parse(payload["data"].ToText());
    }
    return payloads;
}

std::vector<std::string> SdkTest::EventNames() const {
    std::vector<std::string> names;
    for (const Json& event : Payloads("/events")) {
        names.push_back(event["eventName"].ToText());
    }
    std::ranges::sort(names);
    return names;
}

Json SdkTest::EventNamed(std::string_view name) const {
    Json last;
    for (const Json& event : Payloads("/events")) {
        // Later matches replace earlier ones; with no match the null it began with is returned.
        last = event["eventName"] == name ? event : last;
    }
    return last;
}

bool SdkTest::Shows(std::string_view text) {
    return std::ranges::any_of(FindComponents<Label>(), [text](Ref<Label> label) { return label->Text() == text; });
}

} // namespace TandrilSDK

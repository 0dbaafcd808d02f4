/*
 * Checks what the SDK does from `Launch` until the game may start: the open request, the answers
 * to it, the ids and the files behind them. A typical test sets the backend's answer or writes
 * files, restarts where a new app has to meet them, launches, and then compares requests, logs and
 * files. The backend belongs to the fixture and keeps its requests over a restart, so tests look
 * at the last request or count from the first one.
 */
#include "engine/net/http_client.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "services_sdk/core/tandril_core.h"
#include "services_sdk/core/tandril_settings.h"
#include "tests/services_sdk/sdk_test.h"
#include "tests/support/full_disk.h"

namespace TandrilSDK {
namespace {

using StartUpTest = SdkTest;

const std::string kBaseMembers =
    "platform sandbox idfa idfv gpsAdId androidId tandrilId clientId bundleId appVersion appBuildNumber sdkVersion "
    "engineVersion deviceLang deviceModel deviceCpuArch deviceOsVersion deviceTimeZoneOffset devicePushToken "
    "firstInstallTime realTimeSinceStartup isFirstOpen";

// Joins the names in the order the object holds them, so a comparison fails on a missing, extra or
// moved member alike.
std::string MembersOf(const Json& object) {
    std::string names;
    for (const auto& member : *object.AsObject()) {
        names += (names.empty() ? "" : " ") + member.first;
    }
    return names;
}

TEST_F(StartUpTest, AFirstOpenSpeaksTheWireFormatAndAdoptsTheBackendsId) {
    Tandril::Settings().logLevel = TandrilLogLevel::Debug;
    // The minus covers hours and minutes together: -(10800 + 1800) = -12600 seconds, expected on
    // the wire as "-03:30:00".
    host.device.utcOffsetSeconds = -(3 * 3600 + 30 * 60);
    host.device.facts.locale = "he_IL";
    std::vector<float> progress;
    TandrilCallbacks::OnLoadingProgress().Connect(GetApp(), [&](Tag, float step, float) { progress.push_back(step); });

    ASSERT_TRUE(Launch());
    RunFor(1.1s);

    EXPECT_THAT(progress, ElementsAre(0, 0.25f, 0.5f, 1));
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(MembersOf(Envelopes("/user/open").at(0)), "isOffline isFail sessionId data");
    const Json open = Payloads("/user/open").at(0);
    EXPECT_EQ(MembersOf(open), kBaseMembers + " token consentStatus ua");
    const Json expected = Json::Parse(R"({"platform":"android","tandrilId":"","bundleId":"com.example.game",
        "appVersion":"1.2.0","sdkVersion":"0.5.7","deviceLang":"IW","deviceCpuArch":"ARM64",
        "deviceTimeZoneOffset":"-03:30:00","isFirstOpen":true,"token":"","consentStatus":"Authorized"})");
    for (const auto& [name, value] : *expected.AsObject()) {
        EXPECT_EQ(open[name], value) << name;
    }
    // The request went out with an empty `tandrilId`; the file pairs the id from the answer with
    // the client id that was sent.
    EXPECT_EQ(SdkFile("TandrilId.json"), Json::ObjectOf({{"tandrilId", "backend-1"}, {"clientId", open["clientId"]}}));

    EXPECT_THAT(EventNames(), ElementsAre("app_open", "session_start"));
    const Json appOpen = EventNamed("app_open");
    EXPECT_EQ(MembersOf(appOpen),
              kBaseMembers + " activityKind eventName eventOrder eventTimestamp level levelName levelTime parameters");
    EXPECT_EQ(appOpen["activityKind"], "install");
    EXPECT_EQ(appOpen["eventOrder"], 1);
    EXPECT_EQ(appOpen["tandrilId"], "backend-1");
    // `values` is JSON held as text inside the payload, so it needs a parse of its own.
    EXPECT_EQ(MembersOf(Json::Parse(appOpen["parameters"]["values"].ToText())),
              "use_client_id_for_backend client_id real_duration game_duration real_time_since_startup is_first_open "
              "first_install_time");

    const auto health = backend.Requests().back();
    EXPECT_EQ(health.method + " " + health.path + health.body, "GET /v2/user/health");
}

// Three launches. The first leaves a response on disk, the second gets a 204 and goes on with that
// response, the third finds the cache emptied and retries until it gives up with the defaults.
TEST_F(StartUpTest, A204TakesTheCachedResponseAndWithoutOneTheDefaults) {
    ASSERT_TRUE(Launch());
    const std::string clientId = Tandril::ClientId();
    data.Write("Tandril/OfflineSession.dat", R"("session-9")");
    AnswerAt("/user/open", {.status = 204});
    Restart();

    ASSERT_TRUE(Launch());
    EXPECT_EQ(Payloads("/user/open").back()["token"], "token-1");
    EXPECT_TRUE(Tandril::AppSettings().isEventCollectionEnabled);
    EXPECT_EQ(Tandril::ClientId(), clientId);
    EXPECT_FALSE(Tandril::IsFirstOpen());
    EXPECT_EQ(EventNamed("app_open")["activityKind"], "event");
    EXPECT_EQ(EventNamed("previous_offline_session")["parameters"]["values"], R"({"sessionId":"session-9"})");
    EXPECT_EQ(SdkFile("OfflineSession.dat"), "");

    data.Write("Tandril/OpenResponseCacheFile.json", "");
    Restart();
    EXPECT_FALSE(Launch(4.8s));
    RunFor(10s);
    EXPECT_EQ(readyCount, 1);
    EXPECT_FALSE(Tandril::AppSettings().isEventCollectionEnabled);
    // One open request from each of the first two launches and five tries in the third: 2 + 5 = 7.
    EXPECT_EQ(Payloads("/user/open").size(), 2u + 5u);
}

TEST_F(StartUpTest, WithoutABackendTheGameStartsWithinThreeFramesOnItsClientId) {
    backend.Stop();
    ASSERT_TRUE(Launch(3 * Testing::Duration(frameSeconds)));
    EXPECT_EQ(Tandril::ClientId().size(), 26u);
    // No id has come from a backend, so the client id stands in and the log says so once.
    EXPECT_EQ(Tandril::TandrilId(), Tandril::ClientId());
    EXPECT_EQ(TakeLogged("[TandrilSDK] `ClientId` is being used for `TandrilId`"), 1);
}

TEST_F(StartUpTest, AnUntrustedCertificateIsSentNothing) {
    backend.Distrust();
    ASSERT_TRUE(Launch());
    RunFor(10s);
    EXPECT_THAT(backend.Requests(), IsEmpty());
    EXPECT_EQ(Tandril::TandrilId(), Tandril::ClientId());
}

TEST_F(StartUpTest, NoAnswerStopsStartUpOrCostsTheClientId) {
    // Setting the attempts to 1 keeps a failing start within the one second that `Launch` allows
    // by default; the 204 test needs more than 4.8 seconds for its five tries.
    assets.Write("Tandril/Settings.json", R"({"logLevel":"Debug","openMaxRetryAttempts":1})");
    Restart();
    ASSERT_TRUE(Launch());
    const Json ids = SdkFile("TandrilId.json");

    // The pairs hold an answer and a piece of the log it must cause. The second is valid JSON with
    // an id, yet one bad setting must refuse it whole, so "other" is not adopted. The third nests
    // 100,000 arrays, and the fourth is 2 << 20 = 2,097,152 blanks, which is over the size limit.
    const std::pair<Answer, const char*> cases[] = {
        {{.body = "<html>"}, "parse error"},
        {{.body = R"({"tandrilId":"other","settings":{"focusInterval":[]}})"},
         "settings.focusInterval: expected a number"},
        {{.body = std::string(100'000, '[')}, "levels of nesting"},
        {{.body = std::string(2 << 20, ' ')}, "The answer is larger"},
        {{.body = R"({"tandrilId":"ot)", .ending = Answer::Ending::CutOff}, "Request Error: "},
        {{.status = 403, .body = R"({"success":false,"message":"bad key"})"}, "App open failed with message: bad key"},
    };
    for (const auto& [answer, logged] : cases) {
        SCOPED_TRACE(logged);
        AnswerAt("/user/open", answer);
        RestartAfterKill();
        EXPECT_TRUE(Launch());
        EXPECT_GT(TakeLogged(logged), 0);
        EXPECT_FALSE(Tandril::AppSettings().isEventCollectionEnabled);
        EXPECT_EQ(SdkFile("TandrilId.json"), ids);
        // Takes the remaining SDK lines out of the log, so the next case counts only its own.
        TakeLogged("[TandrilSDK]");
    }
    RestartAfterKill();
}

TEST_F(StartUpTest, AnAnswerThatNeverEndsHoldsStartUpForTheTimeOutOnly) {
    GetApp().Get<HttpClient>().lockstepSeconds = 0;
    AnswerAt("/user/open", {.body = "{", .ending = Answer::Ending::Never});
    EXPECT_FALSE(Launch(4.8s));
    // Not ready after 4.8 seconds but ready 0.4 later puts the time-out at about 5 seconds.
    RunFor(0.4s);
    EXPECT_EQ(readyCount, 1);
    RestartAfterKill();
}

TEST_F(StartUpTest, DamagedFilesAreLoggedAndReplaced) {
    Tandril::Settings().logLevel = TandrilLogLevel::Debug;
    const char* files[] = {"TandrilId.json", "TandrilDataQueue.json", "OpenResponseCacheFile.json",
                           "OfflineSession.dat"};
    for (const std::string file : files) {
        data.Write("Tandril/" + file, R"({"queue":[{"ty)");
    }
    ASSERT_TRUE(Launch());
    LoseFocus();

    EXPECT_GE(TakeLogged("parse error"), 4);
    EXPECT_EQ(Tandril::TandrilId(), "backend-1");
    for (const std::string file : files) {
        EXPECT_NO_THROW(SdkFile(file)) << file;
        EXPECT_EQ(data.Read("Tandril/." + file + ".damaged-1"), R"({"queue":[{"ty)");
    }
    EXPECT_EQ(TakeLogged("is damaged"), 4);
}

TEST_F(StartUpTest, AFirstRunOnAFullDiskKeepsItsIdsOnceThereIsRoom) {
    const auto full = Testing::FullDisk::Install();
    *full = true;
    ASSERT_TRUE(Launch());
    const std::string clientId = Tandril::ClientId();
    RunFor(2s);
    *full = false;
    // The test asks for no new save: one second with room is enough for the waiting ids to be
    // written.
    RunFor(1s);
    EXPECT_EQ(SdkFile("TandrilId.json")["clientId"], clientId);
    EXPECT_EQ(TakeLogged("Could not save its files, and will try again"), 1);

    Restart();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(Tandril::ClientId(), clientId);
    EXPECT_EQ(Payloads("/user/open").back()["isFirstOpen"], false);
}

TEST_F(StartUpTest, OnlyANewerHardUpdateOrARequiredBlockKeepsTheGameAtTheSplash) {
    const auto update = [](const char* type, const char* version) {
        return Json::ObjectOf({{"appUpdate", Json::ObjectOf({{"updateType", type}, {"appVersion", version}})}});
    };
    const auto texts = [](bool isBlocked) {
        return Json::ObjectOf({{"tos", Json::ObjectOf({{"isRequired", true}, {"title", "Terms"}})},
                               {"blocked", Json::ObjectOf({{"isRequired", isBlocked}, {"title", "Blocked"}})}});
    };
    // The app is version 1.2.0. "1.10" is newer because 10 > 2 as numbers, and its dialog comes
    // before the block that is also required. "1.2" equals 1.2.0 and a soft update does not hold
    // the game, so both start without a dialog. A required block hides the required terms; without
    // it the terms show but the game becomes ready.
    const struct {
        Json settings;
        Json compliance;
        bool becomesReady;
        std::string dialog;
    } cases[] = {
        {update("HARD", "1.10"), texts(true), false, "Update Available"},
        {update("hard", "1.2"), {}, true, ""},
        {update("soft", "2.0"), {}, true, ""},
        {{}, texts(true), false, "Blocked"},
        {{}, texts(false), true, "Terms"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.settings.Dump() + row.compliance.Dump());
        AnswerOpenWith(row.settings, row.compliance);
        Restart();
        EXPECT_EQ(Launch(8s), row.becomesReady);
        for (const char* title : {"Update Available", "Blocked", "Terms"}) {
            EXPECT_EQ(Shows(title), row.dialog == title) << title;
        }
    }
    // The event carries the installed version, not the 1.10 on offer.
    EXPECT_EQ(EventNamed("force_update_seen")["parameters"]["values"], R"({"app_version":"1.2.0"})");
}

TEST_F(StartUpTest, ASecondCoreGoesAwayAndABadSettingStopsTheApp) {
    ASSERT_TRUE(Launch());
    const Ref<TandrilCore> second = Object::Create("Second").AddComponent<TandrilCore>();
    Scenes::Current().Load(0);
    RunFrames(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(TakeLogged("Instance of TandrilSDK::TandrilCore already exists, not creating Tandril"), 1);
    EXPECT_EQ(TakeLogged("Tandril is already initialized"), 1);
    EXPECT_TRUE(Tandril::IsReady());
    EXPECT_EQ(Payloads("/user/open").size(), 1u);

    // The environment still names the backend, yet the file's own value is checked and stops the
    // restart.
    assets.Write("Tandril/Settings.json", R"({"baseUrl":"http://127.0.0.1/v2"})");
    EXPECT_THAT([&] { Restart(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("baseUrl: expected an https")));
}

} // namespace
} // namespace TandrilSDK

#include <filesystem>
#include <functional>

#include <unistd.h>

#include "engine/scene/scenes.h"
#include "services_sdk/consent/cmp_service.h"
#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/plugin/tandril_android_wrapper.h"
#include "services_sdk/plugin/tandril_editor_wrapper.h"
#include "services_sdk/plugin/tandril_web_gl_wrapper.h"
#include "tests/services_sdk/sdk_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/refusing_disk.h"

namespace TandrilSDK {
namespace {

using PluginTest = SdkTest;
using Testing::Tap;

TEST_F(PluginTest, WithoutItsControllerEveryAnswerIsADefaultAndTheSdkNeverStarts) {
    Tandril::Settings().logLevel = TandrilLogLevel::Debug;
    host.standIns.java.classes.erase(std::string(TandrilAndroidWrapper::kJavaObjectName));
    EXPECT_FALSE(Launch());
    EXPECT_EQ(TakeLogged("[TandrilSDK]<[TandrilSDK]> Exception msg: There is no class"), 1);
    EXPECT_EQ(TakeLogged("There is no class"), 1);

    TandrilAndroidWrapper plugin;
    plugin.ShowPopupView(PopupType::Content, {.title = "Terms"});
    RunFrames();
    EXPECT_FALSE(Shows("Terms"));
    EXPECT_EQ(plugin.GetMemoryUsage(), 1);
    EXPECT_EQ(plugin.GetAppVersion(), "");
    EXPECT_EQ(plugin.GetConsentStatus(), "Authorized");
    EXPECT_TRUE(CmpService::Instance().CanShowPersonalizedAds());
}

TEST_F(PluginTest, TheWrappersWithoutANativeSideAreReadyAtOnce) {
    int ready = 0;
    TandrilCallbacks::OnPluginInitialized().Connect(GetApp(), [&] { ++ready; });
    TandrilEditorWrapper editor;
    editor.InitializePlugin("");
    EXPECT_EQ(editor.TestBridge("x"), "Tandril Editor Mode\nTestBridge\nx");

    TandrilWebGLWrapper browser;
    const std::int64_t firstRun = Time::UnixMicroseconds() / 1000;
    browser.InitializePlugin("");
    RunFor(1s);
    browser.InitializePlugin("");
    EXPECT_EQ(ready, 3);
    EXPECT_EQ(browser.GetFirstInstallTime(), firstRun);
    data.Write("Tandril/FirstInstallTime.dat", "soon");
    EXPECT_EQ(browser.GetFirstInstallTime(), 0);
}

TEST_F(PluginTest, AnInstallationThatCannotBeReadIsKeptAsideAndNeverWrittenOver) {
    const std::string installation = R"({"firstInstallTime":1000,"advertisingId":"the player's","consents":true})";
    const std::string file = "Native/Installation.json";
    struct Harm {
        std::string_view name;
        std::function<void(Testing::RefusingDisk&)> apply;
        std::string logged;
    };
    const Harm harms[] = {
        {"may not be opened", [&](auto& disk) { disk.Deny(data.Path(file)); },
         fmt::format(
             "It is kept as 'Native/.Installation.json.damaged-1'. The game can read it once it is owned by uid "
             "{} with mode 0600.",
             geteuid())},
        {"is cut short", [&](auto&) { data.Write(file, installation.substr(0, 20)); }, "is damaged ("},
    };
    for (const Harm& harm : harms) {
        data.Write(file, installation);
        harm.apply(Testing::RefusingDisk::Install());
        const std::string before = data.Read(file);
        ASSERT_TRUE(Launch()) << harm.name;
        EXPECT_EQ(TakeLogged(harm.logged), 1) << harm.name;
        EXPECT_EQ(data.Read("Native/.Installation.json.damaged-1"), before) << harm.name;
        EXPECT_NE(Json::Parse(data.Read(file))["advertisingId"], "the player's") << harm.name;
        std::filesystem::remove_all(data.Path("Native"));
        Restart();
    }

    data.Write(file, installation);
    Testing::RefusingDisk& disk = Testing::RefusingDisk::Install();
    disk.Deny(data.Path(file));
    disk.readOnly = true;
    ASSERT_TRUE(Launch());
    EXPECT_EQ(TakeLogged("stays where it is until it can be moved aside, and nothing is written over it"), 1);
    EXPECT_EQ(data.Read(file), installation);
    // Lets the game's own saves through as it quits.
    disk.readOnly = false;
}

TEST_F(PluginTest, AFirstRunOnAFullDiskKeepsItsAdvertisingIdOnceThereIsRoom) {
    const auto full = Testing::FullDisk::Install();
    *full = true;
    ASSERT_TRUE(Launch());
    const Json advertisingId = Payloads("/user/open").back()["gpsAdId"];
    ASSERT_TRUE(advertisingId.AsString());
    RunFor(2s);
    EXPECT_EQ(TakeLogged("Could not save the plugin's installation, and will try again"), 1);
    *full = false;
    RunFor(1s);
    EXPECT_EQ(TakeLogged("Saves the plugin's installation again"), 1);
    EXPECT_EQ(Json::Parse(data.Read("Native/Installation.json"))["advertisingId"], advertisingId);

    Restart();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(Payloads("/user/open").back()["gpsAdId"], advertisingId);
}

TEST_F(PluginTest, AnInstallationThatGoesFromTheDiskWhileTheGameRunsIsWrittenAgain) {
    ASSERT_TRUE(Launch());
    const std::string installation = data.Read("Native/Installation.json");
    Restart();
    ASSERT_TRUE(Launch());
    std::filesystem::remove_all(data.Path("Native"));
    // Written again by the retry as the app quits, from what was read at start.
    Restart();
    EXPECT_EQ(TakeLogged("The plugin's installation went from the disk while the game ran, and is written again"), 1);
    EXPECT_EQ(data.Read("Native/Installation.json"), installation);
}

TEST_F(PluginTest, TheConsentFormsAnswerReachesTheGameAndTheBackendAndIsAskedOnce) {
    assets.Write("Tandril/Settings.json", R"({"logLevel":"Suppress","isCmpDebugActive":true})");
    Restart();
    std::vector<AuthorizationStatus> results;
    TandrilCallbacks::OnConsentResulted().Connect(GetApp(),
                                                  [&](AuthorizationStatus status) { results.push_back(status); });
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(CmpService::Instance().CanShowAds());

    Tap(host, "Do not allow");
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(AuthorizationStatus::Denied));
    EXPECT_TRUE(CmpService::Instance().CanShowAds());
    EXPECT_FALSE(CmpService::Instance().CanShowPersonalizedAds());
    EXPECT_EQ(EventNamed("set_consent_status")["activityKind"], "att_update");
    const Json update = Payloads("/user/update").at(0);
    EXPECT_EQ(update["consentStatus"], "Denied");
    EXPECT_EQ(update["gpsAdId"], "00000000-0000-0000-0000-000000000000");
    EXPECT_THAT(backend.Requests(), testing::Contains(testing::Field(&Testing::ReceivedRequest::method, "PUT")));

    Restart();
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(Shows("Your privacy"));
    EXPECT_EQ(Tandril::GetConsentStatus(), "Denied");
}

TEST_F(PluginTest, NativeCallbacksAndMessagesReachTheirListeners) {
    ASSERT_TRUE(Launch());
    std::vector<std::string> outcomes;
    CmpService::Instance().ShowCmp([&](const auto& error) { outcomes.push_back(error ? error->ToString() : "done"); });
    RunFrames();
    for (const std::string json : {R"({"name":"OnCmpCompleted","error":{"code":7,"cmpCode":"5","cmpMessage":"c"}})",
                                   R"({"name":"OnCmpCompleted","error":3})", R"({"name":"Other"})", "[]", ""}) {
        SendMessageTo("Tandril", "OnForwardEvent", json);
    }
    EXPECT_THAT(outcomes, ElementsAre(testing::MatchesRegex("Code: FormNotRequired, .*, CmpCode: -1, CmpMessage: "),
                                      "Code: Unspecified, Message: , CmpCode: 5, CmpMessage: c", "done"));

    SendMessageTo("Tandril", "OnFailedRequest", std::string("garbage"));
    SendMessageTo("Tandril", "OnInstallReferrer", std::string(R"({"from":"ad"})"));
    RunFrames(2);
    EXPECT_EQ(EventNamed("android_referral")["parameters"]["customData"], R"({"from":"ad"})");

    Tandril::Settings().logLevel = TandrilLogLevel::Debug;
    CmpService::Instance().ShowCmp([](const auto&) { throw std::runtime_error("oops"); });
    RunFrames();
    EXPECT_EQ(TakeLogged("error in the callback 'OnCmpCompleted' due to exception: oops"), 1);
    EXPECT_EQ(TakeLogged("oops"), 1);
}

TEST_F(PluginTest, EveryDialogsButtonsCanBeReachedAndDoWhatTheySay) {
    const Json terms = Json::ObjectOf({{"title", "Terms"},
                                       {"content", std::string(400, '\n') + "The end."},
                                       {"privacyPolicyText", "Privacy"},
                                       {"privacyPolicyUrl", "https://example.com/privacy"},
                                       {"termsOfServiceText", "Rules"},
                                       {"termsOfServiceUrl", "https://example.com/rules"},
                                       {"textActionButton", "Accept"}});
    AnswerOpenWith({}, Json::ObjectOf({{"tos", terms}}));
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(Shows("Terms"));
    Tandril::ShowTermsOfServicePopup(true);
    RunFrames();
    for (const char* button : {"Privacy", "Rules", "Accept"}) {
        Tap(host, button);
    }
    EXPECT_FALSE(Shows("Terms"));

    Tandril::ShowForceUpdate("Time to go", "");
    RunFrames();
    EXPECT_TRUE(Testing::FitsEveryScreen(host, Testing::FindElement("NativeDialog")));
    Tap(host, "Update");
    EXPECT_TRUE(Shows("Time to go") && Shows("Please update your app from the store."));
    Tandril::ShowSupportView("A b&c", "Hi");
    EXPECT_THAT(
        host.device.openedUrls,
        ElementsAre("https://example.com/privacy", "https://example.com/rules",
                    testing::EndsWith("?id=com.example.game"),
                    "mailto:support@example.com?subject=A%20b%26c&body=Hi%0A%0AVesk%20ID%3A%20backend-1%0AIDFV%3A%20" +
                        host.device.facts.uniqueId));
}

struct Counter final : Component {
    void Count() { ++count; }
    int count = 0;
};

TEST_F(PluginTest, AListenerAddedTwiceIsCalledTwiceUntilItIsRemovedOnce) {
    Tandril::Settings().logLevel = TandrilLogLevel::Debug;
    const auto counter = Object::Create("Hud").AddComponent<Counter>();
    auto& callback = TandrilCallbacks::OnLoadingProgress();
    const LoadingProgress report{Tag::TandrilSocial, 0.1f, 1};
    callback.Connect(counter, &Counter::Count);
    callback.Connect(counter, &Counter::Count);
    TandrilCallbacks::InvokeEvent(CallbackType::OnLoadingProgress, report);
    callback.Disconnect(counter, &Counter::Count);
    TandrilCallbacks::InvokeEvent(CallbackType::OnLoadingProgress, report);
    TandrilCallbacks::InvokeEvent(CallbackType::OnLoadingProgress, 0.5f);

    EXPECT_EQ(counter->count, 3);
    EXPECT_EQ(TakeLogged("Listener has been added to Hud (Counter) callback: OnLoadingProgress"), 2);
    EXPECT_EQ(TakeLogged("Invoking event: OnLoadingProgress. Params: TandrilSocial, 0.1, 1"), 2);
}

} // namespace
} // namespace TandrilSDK

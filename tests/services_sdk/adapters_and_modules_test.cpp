#include "engine/storage/preferences.h"
#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/models/token_collection.h"
#include "services_sdk/modules/app_rating.h"
#include "services_sdk/modules/offline_play.h"
#include "services_sdk/modules/tandril_ui.h"
#include "tests/services_sdk/sdk_test.h"
#include "tests/support/fake_adapters.h"

namespace TandrilSDK {
namespace {

using Testing::Tap;

class AdaptersTest : public SdkTest {
protected:
    void LaunchWithRemoteValues(const char* json) {
        const auto analytics = FakeAnalytics::Install(0);
        analytics->remoteValues = Json::Parse(json);
        Launch();
        analytics->InvokeOnInitialized(true, "");
        ASSERT_TRUE(RunUntil([this] { return readyCount > 0; }));
        RunFrames(2);
    }
};

TEST_F(AdaptersTest, StartInTheirOrderAndAFailureDoesNotStopTheRest) {
    const auto ads = FakeAds::Install(2);
    const auto analytics = FakeAnalytics::Install(1);
    analytics->remoteValues = Json::Parse(
        R"({"inter_freq":30,"mrec_enabled":true,"attribution_event_tokens":"{\"p\":{\"ios\":\"i\",\"android\":\"a\"}}"})");
    EXPECT_FALSE(Launch());
    EXPECT_TRUE(Tandril::IsReady() && analytics->IsStarted() && !ads->IsStarted());

    analytics->InvokeOnInitialized(false, "no key");
    RunFrames(5);
    EXPECT_TRUE(ads->IsStarted() && readyCount == 0);
    ads->InvokeOnInitialized(true, "");
    RunFrames(5);

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(TakeLogged("Failed to initialize adapter: TandrilSDK::FakeAnalytics reason: no key"), 1);
    EXPECT_EQ(TakeLogged("One or more adapters failed to initialize."), 1);
    EXPECT_EQ(ads->starterConfig.ToString(),
              "IsAdsOff: False\nIsBannerAdsEnabled: True\nIsInterstitialAdsEnabled: True\nIsRewardedAdsEnabled: True\n"
              "IsRewardedInterstitialAdsEnabled: False\nIsMRecAdsEnabled: True\nIsLoadAdsOnStart: True\n"
              "IsInterstitialTimeBased: False\nInterstitialFrequency: 30");
    TokenCollection::AddAttributionToken("p", "other");
    EXPECT_EQ(TokenCollection::GetAttributionToken("p"), "a");
}

TEST_F(AdaptersTest, TheSocialAdapterReportsProgressAndAllowsTrackingOnlyOnceItIsUp) {
    const struct {
        const char* token;
        bool fails;
        const char* reports;
        bool tracks;
    } cases[] = {{" ", false, "", false}, {"t", true, "0.1/0 1/1 ", false}, {"t", false, "0.1/0 1/1 ", true}};
    for (const auto& row : cases) {
        Restart();
        Tandril::Settings().socialAppId = " id\n";
        Tandril::Settings().socialClientToken = row.token;
        host.standIns.social.failsToInitialize = row.fails;
        std::string reports;
        TandrilCallbacks::OnLoadingProgress().Connect(GetApp(), [&](Tag source, float progress, float total) {
            reports += source == Tag::TandrilSocial ? fmt::format("{}/{} ", progress, total) : "";
        });
        ASSERT_TRUE(Launch());
        EXPECT_EQ(reports, row.reports);
        EXPECT_EQ(host.standIns.social.tracksAdvertiser, row.tracks);
        EXPECT_EQ(TakeLogged("Failed to initialize adapter"), row.fails ? 1 : 0);
    }
    EXPECT_EQ(host.standIns.social.options.appId, "id");
    EXPECT_EQ(host.standIns.social.activations, 1);
}

TEST_F(AdaptersTest, RatingIsAskedAfterItsDelayInGameTimeAndNeverAgain) {
    const char* timed = R"({"app_rating_time_based":true,"app_rating_duration":3})";
    LaunchWithRemoteValues(timed);
    Time::SetScale(0);
    RunFor(4s);
    Time::SetScale(1);
    RunFor(2.5s);
    EXPECT_FALSE(Shows("Not now"));
    RunFor(1s);
    Tap(host, "Not now");
    RunFrames();

    Restart();
    EXPECT_THAT(Preferences::Current().GetString("com.veskstudio.tandril.app_rating"),
                testing::MatchesRegex(R"(\{"didShown":true,"lastShownDate":"-85843[0-9]{14}"\})"));
    LaunchWithRemoteValues(timed);
    EXPECT_FALSE(FindComponent<AppRating>());
}

TEST_F(AdaptersTest, AFailedReviewOpensTheStorePageWithTheBackendsIdEscaped) {
    AnswerOpenWith(Json::ObjectOf({{"storeId", "a&b=c {0}"}}));
    ASSERT_TRUE(Launch());
    host.standIns.review.launchError = ReviewError::LaunchFailed;
    AppRating::Instance()->ShowRatingPopup();
    host.standIns.review.requestError = ReviewError::StoreNotFound;
    AppRating::Instance()->ShowRatingPopup();
    RunFrames();

    const auto page = testing::EndsWith("?id=a%26b%3Dc%20%7B0%7D");
    EXPECT_THAT(host.device.openedUrls, ElementsAre(page, page));
    EXPECT_FALSE(AppRating::Instance()->persistData->didShown);
}

TEST_F(AdaptersTest, TheOfflinePanelFollowsTheNetworkOnlyWhereOfflinePlayIsOff) {
    host.device.reachability = Reachability::NotReachable;
    LaunchWithRemoteValues(R"({"offline_play_enabled":"a bad value, so the defaults hold"})");
    EXPECT_FALSE(Shows("NO CONNECTION") || FindComponent<OfflinePlay>());

    Restart();
    std::vector<bool> changes;
    OfflinePlay::OnNetworkStatusChanged().Connect(GetApp(), [&](bool connected) { changes.push_back(connected); });
    LaunchWithRemoteValues(R"({"offline_play_enabled":false})");
    Scenes::Current().Load(0);
    Tap(host, "Try again");
    EXPECT_TRUE(Shows("NO CONNECTION"));
    EXPECT_TRUE(Testing::FitsEveryScreen(host, TandrilUI::Instance()->GetObject()));

    host.device.reachability = Reachability::CarrierData;
    Tap(host, "Try again");
    EXPECT_FALSE(Shows("NO CONNECTION"));
    RunFor(2s);

    const Template<> ownView("OwnView",
                             [](Object& root) { root.AddComponent<OfflineView>()->panel = root.AddChild("OwnPanel"); });
    TandrilUI::Instance()->RegisterViews({{{typeid(OfflineView), ownView}}});
    host.device.reachability = Reachability::NotReachable;
    RunFor(2.1s);
    EXPECT_TRUE(FindObject("OwnPanel") && !Shows("NO CONNECTION"));
    EXPECT_THAT(changes, ElementsAre(false, true, false));
}

} // namespace
} // namespace TandrilSDK

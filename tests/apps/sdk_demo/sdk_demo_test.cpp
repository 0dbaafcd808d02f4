/*
 * Plays the SDK demo app as a user would, scrolling to rows and tapping them, and checks what the
 * screen, the log and the fake adapters recorded. A local TLS server stands in for the backend and
 * is named to the app through an environment variable. Tests first wait for the loaded screen,
 * because the row helpers read through the reference that this wait fills in.
 */
#include "apps/sdk_demo/sdk_demo.h"

#include <gmock/gmock.h>

#include "host/launch/asset_folders.h"
#include "services_sdk/samples/tandril_example.h"
#include "services_sdk/tandril.h"
#include "tests/support/app_test.h"
#include "tests/support/fake_adapters.h"
#include "tests/support/tls_server.h"
#include "tests/support/ui_checks.h"

namespace TandrilSDK::Samples {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Testing::Tap;

class SdkDemoTest : public Testing::AppTest {
protected:
    // The server is a member, so it is already built when this body asks for its address. Every
    // request gets the same answer, whose button text is the "Accept" that the first test taps in
    // the privacy popup.
    SdkDemoTest() {
        definition = DefineSdkDemo();
        options.assetFolders = Host::AssetFoldersOf("sdk_demo");
        setenv("TANDRIL_BASE_URL", backend.Url().c_str(), 1);
        backend.AnswerWith([](const auto&) {
            return Testing::Answer{.body = R"({"compliance":{"tos":{"textActionButton":"Accept"}}})"};
        });
    }
    // The environment belongs to the whole process, so a later test would otherwise inherit the
    // address of a server that is gone.
    ~SdkDemoTest() override { unsetenv("TANDRIL_BASE_URL"); }

    void WaitForTheScreen() {
        ASSERT_TRUE(RunUntil(
            [this] { return (screen = FindComponent<TandrilExample>()) && !screen->loadingContent->IsActive(); }, 2s));
    }

    void Click(Ref<Row> row) {
        // A row may lie outside the visible part of the list, so it is scrolled into view and a
        // frame runs before the tap.
        row->GetComponentInParent<ScrollView>()->Reveal(RectOf(row->GetObject()));
        RunFrames();
        Tap(host, row->button);
        RunFrames(2);
    }

    std::vector<Ref<RowLabel>> LogRows() const {
        return screen->logsParent->GetObject().GetComponentsInChildren<RowLabel>();
    }

    Testing::TlsServer backend;
    Ref<TandrilExample> screen;
};

TEST_F(SdkDemoTest, EachRowReachesItsService) {
    WaitForTheScreen();
    EXPECT_EQ(screen->loadingText->Text(), "COMPLETED!");
    EXPECT_EQ(screen->idfa->rowLabel->Text(), Tandril::GetAdvertisementId());

    screen->testBridge->inputField->SetText("ping");
    Click(screen->testBridge);
    EXPECT_THAT(LogRows().back()->Text(), HasSubstr("The native side heard \"ping\""));

    const std::pair<Ref<Row>, const char*> dialogs[] = {
        {screen->alert, "OK"},          {screen->cmp, "Do not allow"},      {screen->privacyPopup, "Accept"},
        {screen->appRating, "Not now"}, {screen->offlineView, "Try again"},
    };
    for (const auto& [row, button] : dialogs) {
        Click(row);
        Tap(host, button);
    }
    // Depends on the loop above, where the consent dialog was answered with "Do not allow".
    Click(screen->consentStatus);
    EXPECT_EQ(screen->consentStatus->rowLabel->Text(), "Denied");
    Click(screen->interAd);
    Click(screen->iapNoads);

    Click(screen->scene2);
    // The reference turns null once the old screen is destroyed. Without this wait, the search
    // below could find that old screen again.
    ASSERT_TRUE(RunUntil([this] { return !screen; }));
    WaitForTheScreen();
    Click(screen->forceUpdate);
    Tap(host, "Quit");
    EXPECT_TRUE(GetApp().IsQuitRequested());
}

TEST_F(SdkDemoTest, AdAndPurchaseRowsReachTheirAdapters) {
    const auto ads = FakeAds::Install(1);
    const auto store = FakeStore::Install(2);
    RunFor(0.2s);
    ads->InvokeOnInitialized(true, "");
    RunFor(0.2s);
    store->InvokeOnInitialized(true, "");
    WaitForTheScreen();

    EXPECT_FALSE(screen->rewardButton->interactable);
    ads->onRewardedAdReady.Raise();
    for (const auto row :
         {screen->bannerAd, screen->bannerHideAd, screen->mRecAd, screen->mRecHideAd, screen->interAd, screen->rwAd}) {
        Click(row);
    }
    // Changes the outcome between the two loops: the interstitial and rewarded ads above report
    // True, the rewarded interstitial below False.
    ads->adResult = false;
    for (const auto row : {screen->rwInterAd, screen->mediationDebugger, screen->iapNoads, screen->iapNoadsBundle,
                           screen->restorePurchases}) {
        Click(row);
    }
    EXPECT_TRUE(screen->rewardButton->interactable);
    EXPECT_EQ(TakeLogged("] Interstitial ad result True"), 1);
    EXPECT_EQ(TakeLogged("] Rewarded ad result True"), 1);
    EXPECT_EQ(TakeLogged("] Rewarded interstitial ad result False"), 1);
    // The match is exact, so a missing, extra or reordered call fails.
    EXPECT_THAT(ads->calls,
                testing::ElementsAre("ShowBannerAd", "HideBannerAd", "ShowMRecAd", "HideMRecAd", "ShowInterstitialAd",
                                     "ShowRewardedAd", "ShowRewardedInterstitialAd", "ShowMediationDebugger"));
    EXPECT_THAT(store->calls, testing::ElementsAre("com.veskstudio.demo.nc_noads",
                                                   "com.veskstudio.demo.nc_noads_bundle", "RestorePurchases"));
    EXPECT_EQ(store->products.size(), 5u);
}

TEST_F(SdkDemoTest, TheLogViewKeepsTheTwentyNewestMessagesInOneRow) {
    WaitForTheScreen();
    // One message more than the view holds: 21 pushes out 1, which leaves 21 down to 2 with the
    // newest on top.
    for (int i = 1; i <= 21; ++i) {
        Log::Info("{}", i);
    }
    ASSERT_EQ(LogRows().size(), 1u);
    EXPECT_THAT(LogRows().front()->Text(),
                testing::AllOf(testing::StartsWith("21\n20\n"), testing::EndsWith("\n3\n2")));

    // A whole request is kept, and the view draws its start, cut between two characters.
    std::string request = "x";
    for (int i = 0; i < 300; ++i) {
        request += "é";
    }
    Log::Info("{}", request);
    EXPECT_EQ(screen->LogMessages().front(), request);
    // In UTF-8 "x" takes one byte and "é" two, so 199 bytes hold "x" and 99 whole letters (1 + 2 *
    // 99). A cut at 200 would split the hundredth.
    EXPECT_THAT(LogRows().front()->Text(), testing::StartsWith(request.substr(0, 199) + "…\n21\n"));
}

} // namespace
} // namespace TandrilSDK::Samples

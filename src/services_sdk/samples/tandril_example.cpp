/*
 * Drives the demonstration's screen. `OnStart` prepares the adapters and connects the callbacks,
 * then starts the SDK; progress fills the loading view, and the ready signal prints the app's
 * facts, fetches the remote configs and hides that view. From then on a tap on a row goes through
 * `OnClickRow`, which handles some rows itself and offers the others to the echo, ad and purchase
 * handlers in turn. Log lines arrive separately through `HandleLog` while the screen is enabled.
 * Adapters may be absent, so they are tested before each use.
 */
#include "services_sdk/samples/tandril_example.h"

#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/random.h"
#include "services_sdk/adapters/vendor_adapters.h"
#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/consent/cmp_service.h"
#include "services_sdk/modules/app_rating.h"
#include "services_sdk/modules/offline_play.h"
#include "services_sdk/samples/example_remote_config.h"
#include "services_sdk/samples/splash.h"
#include "services_sdk/tandril.h"
#include "services_sdk/utilities/string_extensions.h"
#include "services_sdk/utilities/tandril_dispatcher.h"

namespace TandrilSDK::Samples {
namespace {

constexpr int kFrameRate = 60;
constexpr float kHideDelay = 0.5f;
// The total is a float and may miss 1 by a rounding step: 0.9999999 still counts as complete,
// 0.9999 does not.
constexpr float kCompletionTolerance = 1e-6f;
/// How much of each message the log view draws, more than its line there shows. A message may hold a whole request,
/// and the view sets all it shows anew with every message: twenty whole requests took about a frame's time for each
/// new message, and a third of one for every frame drawn.
constexpr std::size_t kLongestDrawnMessage = 200;

constexpr const char* kNoAdsProduct = "com.veskstudio.demo.nc_noads";
constexpr const char* kNoAdsBundleProduct = "com.veskstudio.demo.nc_noads_bundle";

// Asks the service anew at each call, so that the answers printed at the start and those logged
// after the consent form may differ.
std::vector<std::string> ConsentAnswers() {
    using StringExtensions::BoolText;
    const CmpService& service = CmpService::Instance();
    return {
        fmt::format("Has Supported CMP: {}", BoolText(service.HasSupportedCmp())),
        fmt::format("IsGdpr: {}", BoolText(service.IsGdpr())),
        fmt::format("CanShowAds: {}", BoolText(service.CanShowAds())),
        fmt::format("CanShowPersonalizedAds: {}", BoolText(service.CanShowPersonalizedAds())),
    };
}

void LogConsentOutcome(const std::optional<CmpError>& error) {
    if (error) {
        TandrilLogger::LogError(error->ToString());
    }
    // The answers are logged after an error too, since they show what the app may do regardless of
    // how the form ended.
    for (const std::string& answer : ConsentAnswers()) {
        TandrilLogger::Log(answer, "CMP");
    }
}

/// The start of the message, cut between two characters and marked as cut.
std::string DrawnPartOf(const std::string& message) {
    // Sizes here are in bytes, not characters. A message of exactly 200 bytes is drawn whole and
    // unmarked.
    if (message.size() <= kLongestDrawnMessage) {
        return message;
    }
    std::size_t end = kLongestDrawnMessage;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so the cut moves back
    // until it stands before a first byte. If a two-byte character fills bytes 199 and 200, `end`
    // goes from 200 to 199 and the whole character is left out. Reading `message[end]` is in range
    // because the message is longer than the limit.
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) {
        --end;
    }
    return message.substr(0, end) + "…";
}

IAdMediationAdapter::CompleteAction LogResultOf(std::string_view ad) {
    // The callback keeps only a view of the name and may run long after this call, so callers must
    // pass text that outlives it, such as a string literal.
    return [ad](bool result) {
        TandrilLogger::Log(fmt::format("{} ad result {}", ad, StringExtensions::BoolText(result)));
    };
}

} // namespace

void TandrilExample::PrintInfo() {
    InsertLogRow("* Bundle ID: " + Tandril::BundleId());
    InsertLogRow("* SDK Version: " + Tandril::GetSdkVersion());
    InsertLogRow("* App Version: " + Tandril::GetAppVersion());
    InsertLogRow("* App Build Number: " + Tandril::GetAppBuildNumber());
    InsertLogRow("* IDFV: " + Tandril::VendorId());
    InsertLogRow("* ClientId: " + Tandril::ClientId());
    InsertLogRow("* TandrilId: " + Tandril::TandrilId());
    for (const std::string& answer : ConsentAnswers()) {
        InsertLogRow("* " + answer);
    }
    CallSDKExample();
}

void TandrilExample::InsertLogRow(std::string message) {
    logRowTemplate.Instantiate(logsParent)->SetText(std::move(message));
    // The layout runs before the scroll position is set, so that the position is taken against
    // content that already includes the new row.
    LayOutUiNow();
    logScrollRect->SetVerticalPosition(0);
}

void TandrilExample::CallSDKExample() const {
    Log::Info("TandrilId: {}", Tandril::TandrilId());
}

void TandrilExample::CheckRemoteConfigs() const {
    const auto analytics = Tandril::AnalyticsAdapter();
    if (!analytics) {
        return;
    }
    // The result is stored first and `configs` then refers to the stored copy, so the game sees
    // the same values as the lines below. A fetch that gives nothing also replaces what was stored
    // before.
    const auto& configs = GameManager::Instance().remoteConfigs = analytics->GetRemoteConfigs<ExampleRemoteConfig>();
    if (!configs) {
        return;
    }
    TandrilLogger::Log(fmt::format("interFreq: {}", configs->interstitialFrequency));
    const std::string pack = "nc_pack_1";
    // Three steps guard the lookup: the configs exist, they carry tokens, and the tokens hold this
    // pack. `at` is reached only when the key is present.
    if (const auto& tokens = configs->attributionEventTokens; tokens && tokens->contains(pack)) {
        TandrilLogger::Log(fmt::format("{}: {}", pack, tokens->at(pack).ToString()));
    }
}

void TandrilExample::HandleLog(const LogLine& line) {
    _logMessages.push_front(line.text);
    // The first 20 messages each add a row, the nth listing n messages. The 21st drops the oldest
    // message and clears the view, including the rows that `PrintInfo` added, so that one row of
    // 20 messages remains.
    if (_logMessages.size() > kMaxLogMessages) {
        _logMessages.pop_back();
        for (const Ref<RowLabel>& row : logsParent->GetObject().GetComponentsInChildren<RowLabel>()) {
            // Destroyed at once rather than later, so that the layout done for the new row no
            // longer counts the old ones.
            row->GetObject().DestroyNow();
        }
    }
    InsertLogRow(fmt::format("{}", fmt::join(_logMessages | std::views::transform(DrawnPartOf), "\n")));
}

void TandrilExample::Hide() {
    loadingContent->SetActive(false);
}

bool TandrilExample::IsLevelFinished() const {
    return Random::Shared().Value() < 0.5f;
}

void TandrilExample::OnClickRow(Ref<Row> row) {
    const std::string label = row->rowLabel->Text();
    // The event is sent for every row before its action, with the label as it was when tapped; the
    // consent row may change its label afterwards.
    Tandril::Event("click", LevelData::kNoLevel, Params::New().Set("msg", label));
    if (row == testBridge) {
        InsertLogRow(label + " " + Tandril::TestBridge(row->inputField->Text()));
        CallSDKExample();
    } else if (row == cmp) {
        InsertLogRow(label);
        CmpService::Instance().ShowCmp(LogConsentOutcome);
    } else if (row == appRating) {
        AppRating::Instance()->ShowRatingPopup();
    } else if (row == offlineView) {
        OfflinePlay::ShowNetworkOfflineView();
    } else if (row == scene2) {
        Scenes::Current().LoadAsync(kExampleSceneIndex);
    } else {
        // Each of the three ignores rows that are not its own, so they can be called one after
        // another without a test here. A new row needs a branch in one of them or above, or a tap
        // on it only sends the event.
        OnClickEchoingRow(row);
        OnClickAdRow(row);
        OnClickPurchaseRow(row);
    }
}

void TandrilExample::OnEnable() {
    // Paired with `OnDisable`, so that a screen switched off and on again is connected once and
    // each line is shown once.
    App::Current().onLog.Connect(this, &TandrilExample::HandleLog);
}

void TandrilExample::OnDisable() {
    App::Current().onLog.Disconnect(this);
}

void TandrilExample::OnStart() {
    App::Current().targetFrameRate = kFrameRate;
    loadingImage->fillAmount = 0;
    loadingText->SetText("");
    loadingContent->SetActive(true);

    if (const auto analytics = Tandril::AnalyticsAdapter()) {
        analytics->SetRemoteConfigClass(typeid(ExampleRemoteConfig));
    }
    // Products, ad handlers and the config class are set before `Initialize`, so that they are in
    // place for whatever the start of the SDK raises.
    SetUpPurchases();
    SetUpAds();

    TandrilCallbacks::OnLoadingProgress().Connect(this, &TandrilExample::OnLoadingProgress);
    TandrilCallbacks::OnSDKInitialized().Connect(this, &TandrilExample::OnSDKInitialized);
    Tandril::Initialize();

    for (const Ref<Row>& row : FindComponents<Row>()) {
        row->onClick.Connect(this, &TandrilExample::OnClickRow);
    }
    consentStatus->rowLabel->SetText(Tandril::GetConsentStatus());
    idfa->rowLabel->SetText(Tandril::GetAdvertisementId());

    // After the splash the callbacks have come and gone, and the loading view would wait for ever.
    if (Tandril::IsReady()) {
        // Replays the two callbacks by hand: a total of 1 fills the bar and writes the finished
        // text, and the second call prints the facts and starts the countdown to `Hide`.
        OnLoadingProgress(Tag::TandrilSDK, 1, 1);
        OnSDKInitialized();
    }
}

void TandrilExample::SetUpPurchases() {
    const auto store = Tandril::IAPAdapter();
    if (!store) {
        return;
    }
    store->SetProducts({
        {"com.veskstudio.demo.c_coin_1", IAPProductType::Consumable, false},
        {"com.veskstudio.demo.c_coin_2", IAPProductType::Consumable, false},
        {"com.veskstudio.demo.c_gem_1", IAPProductType::Consumable, false},
        {kNoAdsProduct, IAPProductType::NonConsumable, true},
        {kNoAdsBundleProduct, IAPProductType::NonConsumable, true},
    });
    store->onPurchaseCompleted.Connect(
        this, [](const IAPProduct& product) { TandrilLogger::Log("Purchased Success: " + product.Id); });
    store->onPurchaseFailed.Connect(this, [](const IAPProduct& product, const std::string& reason) {
        TandrilLogger::Log(fmt::format("Purchased Failed: {} failed reason: {}", product.Id, reason));
    });
}

void TandrilExample::SetUpAds() {
    const auto ads = Tandril::AdMediationAdapter();
    if (!ads) {
        return;
    }
    // The signal tells only of ads that become ready later, so the state at this moment is asked
    // for directly.
    rewardButton->interactable = ads->IsRewardedAdReady();
    ads->onRewardedAdReady.Connect(this, [button = rewardButton, queue = TandrilDispatcher::Instance()->Queue()] {
        // The button is changed when the dispatcher's queue runs the task, not inside the
        // adapter's callback. The task holds a reference to the button instead of `this` and tests
        // it, because the screen may be gone by then.
        queue.Post([button] {
            if (button) {
                button->interactable = true;
            }
        });
    });
    // The other two rows ask the adapter when they are tapped; the screen has nothing to show for these.
    ads->onInterstitialAdReady.Connect(this, [] {});
    ads->onRewardedInterstitialAdReady.Connect(this, [] {});
}

void TandrilExample::OnLoadingProgress(Tag source, float progress, float total) {
    // The bar shows the whole start and the text shows one source. With a progress of 0.5 and a
    // total of 0.25 the bar is a quarter full while the text ends in "%50".
    loadingImage->fillAmount = total;
    const bool isComplete = std::abs(total - 1) < kCompletionTolerance;
    loadingText->SetText(isComplete ? "COMPLETED!"
                                    : fmt::format("{} is fetching... %{}", EnumName(source), progress * 100));
    TandrilLogger::Log(fmt::format("adapter: {}, progress: {}, totalProgress: {}", EnumName(source), progress, total));
}

void TandrilExample::OnSDKInitialized() {
    TandrilLogger::Log("Done!");
    PrintInfo();
    CheckRemoteConfigs();
    // Leaves the finished bar in view for half a second before it is hidden.
    CallAfter(kHideDelay, [this] { Hide(); });
}

// Rows handled here end by writing their label to the log view; any other row returns before that.
// The `idfa` row has no action but the echo, and the consent row refreshes its label first, so the
// new status is what gets echoed.
void TandrilExample::OnClickEchoingRow(Ref<Row> row) {
    if (row == consentStatus) {
        row->rowLabel->SetText(Tandril::GetConsentStatus());
    } else if (row == alert) {
        Tandril::ShowAlert("Alert", "This is a native alert dialog!");
    } else if (row == forceUpdate) {
        Tandril::ShowForceUpdate("Update Available", "You must update the game!");
    } else if (row == privacyPopup) {
        Tandril::ShowTermsOfServicePopup(true);
    } else if (row != idfa) {
        return;
    }
    InsertLogRow(row->rowLabel->Text());
}

void TandrilExample::OnClickAdRow(Ref<Row> row) {
    const auto ads = Tandril::AdMediationAdapter();
    if (!ads) {
        return;
    }
    if (row == bannerAd) {
        ads->ShowBannerAd();
    } else if (row == bannerHideAd) {
        ads->HideBannerAd();
    } else if (row == mRecAd) {
        ads->ShowMRecAd();
    } else if (row == mRecHideAd) {
        ads->HideMRecAd();
    } else if (row == interAd) {
        // The full-screen ads report back through a callback that logs the result; the banner and
        // MRec calls are given none.
        ads->ShowInterstitialAd(LogResultOf("Interstitial"));
    } else if (row == rwAd) {
        ads->ShowRewardedAd(LogResultOf("Rewarded"));
    } else if (row == rwInterAd) {
        ads->ShowRewardedInterstitialAd(LogResultOf("Rewarded interstitial"));
    } else if (row == mediationDebugger) {
        ads->ShowMediationDebugger();
    }
}

void TandrilExample::OnClickPurchaseRow(Ref<Row> row) {
    const auto store = Tandril::IAPAdapter();
    if (!store) {
        return;
    }
    if (row == iapNoads) {
        // No callback is passed, so what is logged of a purchase comes from the two signals
        // connected in `SetUpPurchases`.
        store->Purchase(kNoAdsProduct, {});
    } else if (row == iapNoadsBundle) {
        store->Purchase(kNoAdsBundleProduct, {});
    } else if (row == restorePurchases) {
        store->RestorePurchases({});
    }
}

} // namespace TandrilSDK::Samples

/*
 * Starts the adapters one after another, then the ads and the app's own modules with the remote
 * configs. `InitAdapters` is the way in: it waits for `StartInOrder` to end, and only then reads
 * the configs and passes them on. The adapters' listeners count results in a shared `Tally`, which
 * tells start-up when it may go on.
 */
#include "services_sdk/adapters/adapter_start_up.h"

#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/adapters/vendor_adapters.h"
#include "services_sdk/core/tandril_core.h"
#include "services_sdk/modules/app_rating.h"
#include "services_sdk/modules/offline_play.h"

namespace TandrilSDK {
namespace {

constexpr int kNetworkCheckSeconds = 2;

/// Shared with the adapters' listeners, since one that is not waited for may report after start-up has ended.
struct Tally {
    float total = 0;
    int successes = 0;
    int failures = 0;

    // With 4 adapters, 2 successes and 1 failure this is 0.75. The total is not 0, since
    // `InitAdapters` skips `StartInOrder` for an empty list.
    float FinishedShare() const { return static_cast<float>(successes + failures) / total; }
};

void Start(Ref<IAdapter> adapter, const std::shared_ptr<Tally>& tally) {
    const auto onInitialized = [adapter, tally](bool success, const std::string& message) {
        ++(success ? tally->successes : tally->failures);
        if (!success) {
            const IAdapter& failed = *adapter;
            TandrilLogger::LogAlways(
                fmt::format("Failed to initialize adapter: {} reason: {}", FullTypeName(typeid(failed)), message),
                TandrilLogType::Error);
        } else if (const auto social = adapter.As<ISocialAdapter>()) {
            // Reached only once the social adapter has reported success.
            social->AllowDataTracking();
        }
    };
    adapter->Initialize(onInitialized, [tally](Tag source, float progress) {
        TandrilCore::ReportProgress(source, progress, tally->FinishedShare());
    });
}

RemoteConfigData RemoteConfigs() {
    // Without an analytics adapter, or when it returns no configs, the defaults of
    // `RemoteConfigData` apply and start-up goes on.
    const auto analytics = AdapterLoader::GetAdapter<IAnalyticsAdapter>();
    return analytics ? analytics->GetRemoteConfigs<RemoteConfigData>().value_or(RemoteConfigData())
                     : RemoteConfigData();
}

void StartAds(const RemoteConfigData& configs) {
    if (const auto ads = AdapterLoader::GetAdapter<IAdMediationAdapter>()) {
        TokenCollection::SetAttributionTokens(configs.attributionEventTokens);
        ads->StartWith({
            .IsAdsOff = configs.isAdsOff,
            .IsBannerAdsEnabled = configs.isBannerEnabled,
            .IsInterstitialAdsEnabled = configs.isInterstitialEnabled,
            .IsRewardedAdsEnabled = configs.isRewardedEnabled,
            .IsRewardedInterstitialAdsEnabled = configs.isRewardedInterstitialEnabled,
            .IsMRecAdsEnabled = configs.isMRecEnabled,
            .IsLoadAdsOnStart = configs.isLoadAdsOnStart,
            .IsInterstitialTimeBased = configs.isInterstitialTimeBased,
            .InterstitialFrequency = configs.interstitialFrequency,
        });
    }
}

Routine StartInOrder(std::vector<Ref<IAdapter>> adapters) {
    // A multimap sorts by order and keeps adapters that share one, in the order they were
    // registered: orders 2, 1, 2 start as the second, the first, then the third.
    std::multimap<int, Ref<IAdapter>> byOrder;
    for (const Ref<IAdapter>& adapter : adapters) {
        byOrder.emplace(adapter->Order(), adapter);
    }
    const auto waitingCount = std::ranges::count_if(adapters, &IAdapter::WaitForInitialize);
    const auto tally = std::make_shared<Tally>(Tally{.total = static_cast<float>(adapters.size())});
    for (const auto& [order, adapter] : byOrder) {
        Start(adapter, tally);
        if (adapter->WaitForInitialize()) {
            co_await Until([adapter] { return adapter->IsFinishedInitialization(); });
        }
        // Leaves a frame after each adapter, even one that is not waited for, so that their starts
        // do not pile up in a single frame.
        co_await EndOfFrame();
    }
    // If 2 of 3 adapters are waited for, two successes are enough and the third may report later.
    // The test for failures is needed because a failed adapter may keep the successes below that
    // count for good.
    co_await Until([&] { return tally->successes >= waitingCount || tally->failures > 0; });
    if (tally->failures == 0) {
        TandrilLogger::LogAlways("All adapters initialized successfully.", TandrilLogType::Info);
    } else {
        TandrilLogger::LogAlways("One or more adapters failed to initialize.", TandrilLogType::Warning);
    }
}

} // namespace

Routine InitAdapters() {
    if (AdapterLoader::Adapters().empty()) {
        TandrilLogger::Log("There are no tandril adapters installed.");
    } else {
        co_await StartInOrder(AdapterLoader::Adapters());
    }
    // Read after the adapters have started, since the analytics adapter supplies the configs.
    const RemoteConfigData configs = RemoteConfigs();
    // The modules run as a routine of their own on the core, so the ads do not wait for offline
    // play.
    TandrilCore::Instance()->StartRoutine(InitModules(configs));
    StartAds(configs);
}

// Takes the configs by value: this routine goes on after `InitAdapters` has ended, and a reference
// to its local would dangle after the first `co_await`.
Routine InitModules(RemoteConfigData remoteConfigs) {
    AppRating::Instance()->StartWith({
        .IsEnabled = remoteConfigs.isAppRatingEnabled,
        .IsTimeBased = remoteConfigs.isAppRatingTimeBased,
        .ShowDelayTime = remoteConfigs.appRatingDuration,
        .StoreId = TandrilCore::Instance()->AppSettings().storeId,
    });
    co_await EndOfFrame();
    OfflinePlay::Instance()->StartWith({
        .IsOfflinePlayEnabled = remoteConfigs.isOfflinePlayEnabled,
        .NetworkCheckDuration = kNetworkCheckSeconds,
        .Title = "NO CONNECTION",
        .Message = "Please check your internet connection and try again",
    });
}

} // namespace TandrilSDK

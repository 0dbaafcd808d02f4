/*
 * Gives the services SDK adapters that a test controls and inspects. Install registers one with
 * the loader, the SDK then calls it through its vendor interface, and the test reads `calls` or
 * sets the values that it hands back. Many methods do nothing or give a fixed answer, so a call
 * that leaves no entry in `calls` may still have been made.
 */
#pragma once

#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/adapters/base_adapter.h"
#include "services_sdk/adapters/vendor_adapters.h"

/// Vendors for the services SDK that note what they are asked.
namespace TandrilSDK {

/// An adapter that start-up waits for, and that reports when the test says so.
template <class T, class Interface>
class FakeAdapter : public BaseAdapter<T>, public Interface {
public:
    using BaseAdapter<T>::InvokeOnInitialized;

    static Ref<T> Install(int order) {
        const Ref<T> adapter = T::Instance();
        // Set before the loader is given the adapter, so that it never sees the default order of
        // 0.
        adapter->_order = order;
        AdapterLoader::AddAdapter<Interface>(adapter);
        return adapter;
    }

    // Judged from outside: the adapter counts as started while something listens to its progress.
    bool IsStarted() { return this->OnProgressChanged().ListenerCount() > 0; }
    int Order() const override { return _order; }
    bool WaitForInitialize() const override { return true; }

    // Oldest first. An entry is the name of the called method, except for a purchase, which leaves
    // its product id.
    std::vector<std::string> calls;

private:
    int _order = 0;
};

// Hands out `remoteValues` as the fetched configuration, and drops events and user properties
// without a note.
struct FakeAnalytics final : FakeAdapter<FakeAnalytics, IAnalyticsAdapter> {
    Json remoteValues;

    std::string UserId() const override { return {}; }
    void SetUserId(std::string) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetRemoteConfigClass(const std::type_info&) override {}
    Json FetchedRemoteConfigs() const override { return remoteValues; }
    void SendEvent(const std::string&, const Json&) override {}
};

struct FakeAds final : FakeAdapter<FakeAds, IAdMediationAdapter> {
    void StartWith(AdConfig config) override { starterConfig = config; }
    // No ad is ever reported as ready, yet the Show methods below still run and complete.
    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    bool IsRewardedInterstitialAdReady() const override { return false; }
    bool IsPauseInterstitial() const override { return false; }
    void SetPauseInterstitial(bool) override {}
    void LoadInterstitial() override {}
    void LoadRewardedAd() override {}
    void LoadRewardedInterstitialAd() override {}
    void LoadBannerAd() override {}
    void DestroyBannerAd() override {}
    void LoadMRecAd() override {}
    void DestroyMRecAd() override {}
    void PauseInterstitialTimer() override {}
    void ResumeInterstitialTimer() override {}
    // `__func__` is taken here because inside Show it would name Show itself.
    void ShowInterstitialAd(CompleteAction onComplete) override { Show(__func__, onComplete); }
    void ShowRewardedAd(CompleteAction onComplete) override { Show(__func__, onComplete); }
    void ShowRewardedInterstitialAd(CompleteAction onComplete) override { Show(__func__, onComplete); }
    void ShowBannerAd() override { calls.emplace_back(__func__); }
    void HideBannerAd() override { calls.emplace_back(__func__); }
    void ShowMRecAd() override { calls.emplace_back(__func__); }
    void HideMRecAd() override { calls.emplace_back(__func__); }
    void ShowMediationDebugger() override { calls.emplace_back(__func__); }

    /// What each ad that is shown reports when it closes.
    bool adResult = true;

private:
    void Show(const char* call, const CompleteAction& onComplete) {
        // Noted before the action runs, so that an action which looks at `calls` finds its own ad
        // there. The action runs before the Show method returns, with no frame in between.
        calls.emplace_back(call);
        onComplete(adResult);
    }
};

struct FakeStore final : FakeAdapter<FakeStore, IIAPAdapter> {
    void SetProducts(std::set<IAPProduct> catalogue) override { products = std::move(catalogue); }
    std::optional<IAPProduct> GetProduct(const std::string&) const override { return {}; }
    // The callback is dropped, so a purchase stays open as far as the caller can tell; the same
    // holds for a restore.
    void Purchase(const std::string& productId, NativeIAPWindowClosedCallback) override { calls.push_back(productId); }
    void RestorePurchases(NativeRestoreWindowClosedCallback) override { calls.emplace_back(__func__); }
};

} // namespace TandrilSDK

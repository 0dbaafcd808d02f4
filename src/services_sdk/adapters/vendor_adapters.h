#pragma once

#include <typeinfo>

#include "engine/core/signal.h"
#include "services_sdk/models/ad_models.h"
#include "services_sdk/models/iap_product.h"
#include "services_sdk/models/starter.h"
#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

/// An analytics and remote-config vendor.
class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;

    virtual std::string UserId() const = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetUserProperty(const std::string& userId, const std::string& environment) = 0;
    /// The record type that the game will ask for.
    virtual void SetRemoteConfigClass(const std::type_info& classType) = 0;
    /// The key/values that were fetched; null while there are none.
    virtual Json FetchedRemoteConfigs() const = 0;
    virtual void SendEvent(const std::string& eventName, const Json& parameters) = 0;

    /// The fetched values as a `RemoteConfigData` or a record derived from it. Empty when there are none, or they do
    /// not fit, which is logged.
    template <class T>
    std::optional<T> GetRemoteConfigs() const {
        std::optional<T> configs;
        if (const Json fetched = FetchedRemoteConfigs(); !fetched.IsNull()) {
            TandrilLogger::Try([&] { configs = Utils::ToObject<T>(fetched); });
        }
        return configs;
    }
};

/// A vendor that tells which campaign brought the user.
class IAttributionAdapter {
public:
    virtual ~IAttributionAdapter() = default;

    virtual void SetThirdPartySharingOptions() = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const AdRevenue& adRevenue) = 0;
    virtual void TrackPurchaseEvent(const std::string& productId, const std::string& transactionId, double amount,
                                    const std::string& currency) = 0;
};

/// A vendor of ads.
class IAdMediationAdapter : public IStarter<AdConfig> {
public:
    using CompleteAction = std::function<void(bool result)>;

    Signal<> onInterstitialAdReady;
    Signal<> onRewardedAdReady;
    Signal<> onRewardedInterstitialAdReady;

    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsRewardedInterstitialAdReady() const = 0;
    virtual bool IsPauseInterstitial() const = 0;
    virtual void SetPauseInterstitial(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void LoadRewardedInterstitialAd() = 0;
    virtual void ShowInterstitialAd(CompleteAction onComplete) = 0;
    virtual void ShowRewardedAd(CompleteAction onComplete) = 0;
    virtual void ShowRewardedInterstitialAd(CompleteAction onComplete) = 0;

    virtual void LoadBannerAd() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;

    virtual void LoadMRecAd() = 0;
    virtual void ShowMRecAd() = 0;
    virtual void HideMRecAd() = 0;
    virtual void DestroyMRecAd() = 0;

    virtual void PauseInterstitialTimer() = 0;
    virtual void ResumeInterstitialTimer() = 0;
    virtual void ShowMediationDebugger() = 0;
};

/// The store's purchases.
class IIAPAdapter {
public:
    /// Each runs when the store's window closes, and may be empty.
    using NativeIAPWindowClosedCallback = std::function<void()>;
    using NativeRestoreWindowClosedCallback = std::function<void()>;

    Signal<const IAPProduct&> onPurchaseCompleted;
    /// With the reason.
    Signal<const IAPProduct&, std::string> onPurchaseFailed;

    bool hasOngoingPurchaseProcess = false;
    std::set<IAPProduct> products;

    virtual ~IIAPAdapter() = default;

    /// Sets the catalogue that the adapter offers.
    virtual void SetProducts(std::set<IAPProduct> catalogue) = 0;
    virtual std::optional<IAPProduct> GetProduct(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, NativeIAPWindowClosedCallback onIAPWindowClosed) = 0;
    virtual void RestorePurchases(NativeRestoreWindowClosedCallback onRestoreWindowClosed) = 0;
};

/// A social network.
class ISocialAdapter {
public:
    virtual ~ISocialAdapter() = default;

    virtual void AllowDataTracking() = 0;
};

} // namespace TandrilSDK

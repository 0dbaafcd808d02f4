#pragma once

#include <optional>
#include <string>

namespace TandrilSDK {

/// Which ads an ad-mediation adapter may show.
struct AdConfig {
    bool IsAdsOff = false;
    bool IsBannerAdsEnabled = false;
    bool IsInterstitialAdsEnabled = false;
    bool IsRewardedAdsEnabled = false;
    bool IsRewardedInterstitialAdsEnabled = false;
    bool IsMRecAdsEnabled = false;
    bool IsLoadAdsOnStart = false;
    bool IsInterstitialTimeBased = false;
    int InterstitialFrequency = 0;

    /// One "name: value" line for each field.
    std::string ToString() const;

    static void Describe(auto& type) {
        type.Field("IsAdsOff", &AdConfig::IsAdsOff);
        type.Field("IsBannerAdsEnabled", &AdConfig::IsBannerAdsEnabled);
        type.Field("IsInterstitialAdsEnabled", &AdConfig::IsInterstitialAdsEnabled);
        type.Field("IsRewardedAdsEnabled", &AdConfig::IsRewardedAdsEnabled);
        type.Field("IsRewardedInterstitialAdsEnabled", &AdConfig::IsRewardedInterstitialAdsEnabled);
        type.Field("IsMRecAdsEnabled", &AdConfig::IsMRecAdsEnabled);
        type.Field("IsLoadAdsOnStart", &AdConfig::IsLoadAdsOnStart);
        type.Field("IsInterstitialTimeBased", &AdConfig::IsInterstitialTimeBased);
        type.Field("InterstitialFrequency", &AdConfig::InterstitialFrequency);
    }
};

/// What an ad has earned, for an attribution adapter.
struct AdRevenue {
    std::string Source;
    std::optional<double> Revenue;
    std::string Currency;
    std::optional<int> AdImpressionsCount;
    std::string AdRevenueNetwork;
    std::string AdRevenueUnit;
    std::string AdRevenuePlacement;
    std::string NetworkPlacement;
    std::string AdFormat;
    std::string CreativeIdentifier;
};

} // namespace TandrilSDK

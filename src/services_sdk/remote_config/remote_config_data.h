/*
 * Holds the remote switches with the values that stand until a service overrides them, and ties
 * each to its key in the service's data. `Describe` hands pairs of key and member pointer to
 * whatever `type` it is given, so one list serves any visitor that has a `Field` method. Being
 * static, it is not overridden: a derived struct calls it first and then adds its own fields.
 */
#pragma once

#include "services_sdk/models/token_collection.h"
#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

/// The switches that a remote-config service may override. A game may derive from it to add its own.
struct RemoteConfigData {
    bool isAdsOff = false;
    bool isLoadAdsOnStart = true;
    bool isInterstitialEnabled = true;
    bool isInterstitialTimeBased = false;
    int interstitialFrequency = 80;
    bool isBannerEnabled = true;
    bool isRewardedEnabled = true;
    bool isRewardedInterstitialEnabled = false;
    bool isMRecEnabled = false;
    bool isAppRatingEnabled = true;
    bool isAppRatingTimeBased = false;
    /// Seconds of game time before a time-based rating prompt.
    std::int64_t appRatingDuration = 120;
    bool isOfflinePlayEnabled = true;
    AttributionTokens attributionEventTokens;

    static void Describe(auto& type) {
        // The keys are the contract with the remote side. Renaming one cuts its member off from
        // the value sent under the old key, while renaming a member changes nothing there.
        type.Field("ads_off", &RemoteConfigData::isAdsOff);
        type.Field("load_ads_start", &RemoteConfigData::isLoadAdsOnStart);
        type.Field("inter_enabled", &RemoteConfigData::isInterstitialEnabled);
        type.Field("inter_time_based", &RemoteConfigData::isInterstitialTimeBased);
        type.Field("inter_freq", &RemoteConfigData::interstitialFrequency);
        type.Field("banner_enabled", &RemoteConfigData::isBannerEnabled);
        type.Field("rewarded_enabled", &RemoteConfigData::isRewardedEnabled);
        type.Field("rewarded_inter_enabled", &RemoteConfigData::isRewardedInterstitialEnabled);
        type.Field("mrec_enabled", &RemoteConfigData::isMRecEnabled);
        type.Field("app_rating_enabled", &RemoteConfigData::isAppRatingEnabled);
        type.Field("app_rating_time_based", &RemoteConfigData::isAppRatingTimeBased);
        type.Field("app_rating_duration", &RemoteConfigData::appRatingDuration);
        type.Field("offline_play_enabled", &RemoteConfigData::isOfflinePlayEnabled);
        // The one field that names a converter. It may be empty, so readers test it before they
        // look up a token.
        type.Field("attribution_event_tokens", &RemoteConfigData::attributionEventTokens, DictionaryConverter());
    }
};

} // namespace TandrilSDK

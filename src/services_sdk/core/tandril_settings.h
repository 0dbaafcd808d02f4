#pragma once

#include <string>

#include "services_sdk/utilities/tandril_logger.h"

namespace Engine {
class JsonReader;
}

namespace TandrilSDK {

enum class TandrilAPIType { Dev, Test, Prod };
DESCRIBE_ENUM(TandrilAPIType, Dev, Test, Prod)

/// The SDK's settings asset.
struct TandrilSettings {
    static constexpr std::string_view kAssetName = "Tandril/Settings";

    /// Read these three through `BaseUrl`, `AppId` and `AppSecret`, which let the environment override them.
    std::string baseUrl = "https://127.0.0.1:8443/v2";
    std::string appId;
    std::string appSecret;

    std::string supportMailAddress = "support@example.com";
    /// The native consent flow runs at start.
    bool isConsentFlowActive = true;
    /// The consent form treats the user as inside the EEA.
    bool isCmpDebugActive = false;
    std::string adNetworkAndroidAppId;
    std::string adNetworkIosAppId;

    /// How many seconds start-up waits for the first outcome of the open request.
    float openTimeout = 5;
    int openMaxRetryAttempts = 5;
    int openRetryDelaySeconds = 2;
    TandrilLogLevel logLevel = TandrilLogLevel::Debug;

    /// Notes for development; the client reads only the base URL.
    TandrilAPIType apiEnvironment = TandrilAPIType::Prod;
    bool useExplicitApiUrl = false;
    std::string explicitApiUrl = "https://127.0.0.1:8443/v1";

    std::string attributionAndroidAppToken;
    std::string attributionIosAppToken;
    std::string adMediationSdkKey;
    std::string androidInterstitialAdUnitId;
    std::string androidRewardedAdUnitId;
    std::string androidRewardedInterstitialAdUnitId;
    std::string androidBannerAdUnitId;
    std::string androidMRecAdUnitId;
    std::string iosInterstitialAdUnitId;
    std::string iosRewardedAdUnitId;
    std::string iosRewardedInterstitialAdUnitId;
    std::string iosBannerAdUnitId;
    std::string iosMRecAdUnitId;
    bool isBannerBackgroundTransparent = true;
    std::string socialAppId;
    std::string socialClientToken;
    bool useIAPCatalog = false;

    /// Null when the asset is missing, or is bad, which is logged.
    static TandrilSettings* Instance();
    /// Throws where `Instance` is null.
    static TandrilSettings& Required();

    /// `TANDRIL_BASE_URL`, `TANDRIL_APP_ID` and `TANDRIL_APP_SECRET` where they are set, else the fields.
    std::string BaseUrl() const;
    std::string AppId() const;
    std::string AppSecret() const;

    /// What the native plugin is told when it starts.
    std::string GetInternalJsonSettings() const;

    /// The vendors' keys for Android, without the blanks that pasting leaves around them. The setters keep a key as it
    /// is given.
    std::string AttributionAppToken() const;
    std::string AdMediationSdkKey() const;
    void SetAdMediationSdkKey(std::string key);
    std::string AdMediationInterstitialAdUnitId() const;
    std::string AdMediationRewardedAdUnitId() const;
    std::string AdMediationRewardedInterstitialAdUnitId() const;
    std::string AdMediationMRecAdUnitId() const;
    std::string AdMediationBannerAdUnitId() const;
    std::string SocialAppId() const;
    void SetSocialAppId(std::string id);
    std::string SocialClientToken() const;
    void SetSocialClientToken(std::string token);

    void Validate(const JsonReader& json) const;

    static void Describe(auto& type) {
        type.Field("baseUrl", &TandrilSettings::baseUrl);
        type.Field("appId", &TandrilSettings::appId);
        type.Field("appSecret", &TandrilSettings::appSecret);
        type.Field("supportMailAddress", &TandrilSettings::supportMailAddress);
        type.Field("isConsentFlowActive", &TandrilSettings::isConsentFlowActive);
        type.Field("isCmpDebugActive", &TandrilSettings::isCmpDebugActive);
        type.Field("adNetworkAndroidAppId", &TandrilSettings::adNetworkAndroidAppId);
        type.Field("adNetworkIosAppId", &TandrilSettings::adNetworkIosAppId);
        type.Field("openTimeout", &TandrilSettings::openTimeout);
        type.Field("openMaxRetryAttempts", &TandrilSettings::openMaxRetryAttempts);
        type.Field("openRetryDelaySeconds", &TandrilSettings::openRetryDelaySeconds);
        type.Field("logLevel", &TandrilSettings::logLevel);
        type.Field("apiEnvironment", &TandrilSettings::apiEnvironment);
        type.Field("useExplicitApiUrl", &TandrilSettings::useExplicitApiUrl);
        type.Field("explicitApiUrl", &TandrilSettings::explicitApiUrl);
        type.Field("attributionAndroidAppToken", &TandrilSettings::attributionAndroidAppToken);
        type.Field("attributionIosAppToken", &TandrilSettings::attributionIosAppToken);
        type.Field("adMediationSdkKey", &TandrilSettings::adMediationSdkKey);
        type.Field("androidInterstitialAdUnitId", &TandrilSettings::androidInterstitialAdUnitId);
        type.Field("androidRewardedAdUnitId", &TandrilSettings::androidRewardedAdUnitId);
        type.Field("androidRewardedInterstitialAdUnitId", &TandrilSettings::androidRewardedInterstitialAdUnitId);
        type.Field("androidBannerAdUnitId", &TandrilSettings::androidBannerAdUnitId);
        type.Field("androidMRecAdUnitId", &TandrilSettings::androidMRecAdUnitId);
        type.Field("iosInterstitialAdUnitId", &TandrilSettings::iosInterstitialAdUnitId);
        type.Field("iosRewardedAdUnitId", &TandrilSettings::iosRewardedAdUnitId);
        type.Field("iosRewardedInterstitialAdUnitId", &TandrilSettings::iosRewardedInterstitialAdUnitId);
        type.Field("iosBannerAdUnitId", &TandrilSettings::iosBannerAdUnitId);
        type.Field("iosMRecAdUnitId", &TandrilSettings::iosMRecAdUnitId);
        type.Field("isBannerBackgroundTransparent", &TandrilSettings::isBannerBackgroundTransparent);
        type.Field("socialAppId", &TandrilSettings::socialAppId);
        type.Field("socialClientToken", &TandrilSettings::socialClientToken);
        type.Field("useIAPCatalog", &TandrilSettings::useIAPCatalog);
    }
};

} // namespace TandrilSDK

#include "services_sdk/core/tandril_settings.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "services_sdk/utilities/string_extensions.h"

namespace TandrilSDK {
namespace {

using StringExtensions::Trim;

std::string FromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value && *value != '\0' ? value : fallback;
}

} // namespace

TandrilSettings* TandrilSettings::Instance() {
    try {
        return Assets::Current().TryLoad<TandrilSettings>(kAssetName);
    } catch (const AssetError& error) {
        Log::Error("Error getting TandrilSettings: {}", error.what());
        return nullptr;
    }
}

TandrilSettings& TandrilSettings::Required() {
    return Assets::Current().Load<TandrilSettings>(kAssetName);
}

std::string TandrilSettings::BaseUrl() const {
    return FromEnvironment("TANDRIL_BASE_URL", baseUrl);
}

std::string TandrilSettings::AppId() const {
    return FromEnvironment("TANDRIL_APP_ID", appId);
}

std::string TandrilSettings::AppSecret() const {
    return FromEnvironment("TANDRIL_APP_SECRET", appSecret);
}

std::string TandrilSettings::GetInternalJsonSettings() const {
    return Json::ObjectOf({{"isConsentFlowActive", isConsentFlowActive}, {"isCmpDebug", isCmpDebugActive}}).Dump();
}

std::string TandrilSettings::AttributionAppToken() const {
    return Trim(attributionAndroidAppToken);
}

std::string TandrilSettings::AdMediationSdkKey() const {
    return Trim(adMediationSdkKey);
}

void TandrilSettings::SetAdMediationSdkKey(std::string key) {
    adMediationSdkKey = std::move(key);
}

std::string TandrilSettings::AdMediationInterstitialAdUnitId() const {
    return Trim(androidInterstitialAdUnitId);
}

std::string TandrilSettings::AdMediationRewardedAdUnitId() const {
    return Trim(androidRewardedAdUnitId);
}

std::string TandrilSettings::AdMediationRewardedInterstitialAdUnitId() const {
    return Trim(androidRewardedInterstitialAdUnitId);
}

std::string TandrilSettings::AdMediationMRecAdUnitId() const {
    return Trim(androidMRecAdUnitId);
}

std::string TandrilSettings::AdMediationBannerAdUnitId() const {
    return Trim(androidBannerAdUnitId);
}

std::string TandrilSettings::SocialAppId() const {
    return Trim(socialAppId);
}

void TandrilSettings::SetSocialAppId(std::string id) {
    socialAppId = std::move(id);
}

std::string TandrilSettings::SocialClientToken() const {
    return Trim(socialClientToken);
}

void TandrilSettings::SetSocialClientToken(std::string token) {
    socialClientToken = std::move(token);
}

void TandrilSettings::Validate(const JsonReader& json) const {
    json.Require(baseUrl.starts_with("https://"), "baseUrl", "an https address");
    json.Require(openTimeout >= 0, "openTimeout", "0 or more seconds");
    json.Require(openMaxRetryAttempts >= 1, "openMaxRetryAttempts", "1 or more attempts");
    json.Require(openRetryDelaySeconds >= 0, "openRetryDelaySeconds", "0 or more seconds");
}

} // namespace TandrilSDK

#pragma once

#include <cstdint>
#include <string>

#include "services_sdk/models/enums.h"

namespace TandrilSDK {

inline constexpr std::string_view kSdkVersion = "0.5.7";

/// The texts of a native popup, in the order in which they cross the bridge.
struct PopupTexts {
    std::string title;
    std::string content;
    std::string buttonTitle;
    std::string privacyPolicyText;
    std::string privacyPolicyUrl;
    std::string termsOfServiceText;
    std::string termsOfServiceUrl;
    std::string dataRequestText;
    std::string dataRequestUrl;
};

/// The SDK's native part, as each platform provides it.
class TandrilPlugin {
public:
    virtual ~TandrilPlugin() = default;

    /// The plugin answers with the callback `OnPluginInitialized`.
    virtual void InitializePlugin(const std::string& args) = 0;
    virtual std::string TestBridge(const std::string& arg) = 0;
    virtual std::string GetSdkVersion();
    virtual std::string GetAppVersion() = 0;
    virtual std::string GetAppBuildNumber() = 0;
    virtual std::string GetLocale() = 0;
    /// The name of an `AuthorizationStatus`.
    virtual std::string GetConsentStatus() = 0;
    virtual std::string GetAdvertisementId() = 0;
    virtual void ShowCmp() = 0;
    virtual bool HasSupportedCmp() = 0;
    virtual bool IsGdpr() = 0;
    virtual bool CanShowAds() = 0;
    virtual bool CanShowPersonalizedAds() = 0;
    virtual void RequestPermissionForAppTracking();
    /// Sends without an answer; a failure comes back to the core as the message "OnFailedRequest".
    virtual void NativeRequest(const std::string& method, const std::string& url, const std::string& body,
                               const std::string& appId, const std::string& authToken, int tryCount) = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
    virtual void ShowForceUpdate(const std::string& title, const std::string& message) = 0;
    virtual void ShowNetworkOfflineView(const std::string& content, const std::string& buttonTitle) = 0;
    virtual void ShowBlockedPopupView(const std::string& title, const std::string& content,
                                      const std::string& warningContent, const std::string& buttonTitle) = 0;
    virtual void ShowPopupView(PopupType popupType, const PopupTexts& texts) = 0;
    virtual int GetMemoryUsage() = 0;
    virtual int GetMemoryUsagePercentage() = 0;
    /// Unix milliseconds.
    virtual std::int64_t GetFirstInstallTime() = 0;

    /// Hands one of the native side's JSON callbacks to the SDK. A listener's exception is logged and goes no further.
    static void HandleBackgroundCallback(std::string_view propsStr);
};

} // namespace TandrilSDK

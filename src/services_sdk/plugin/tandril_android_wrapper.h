/*
 * Declares the Android form of the plugin, which passes the SDK's questions and dialogs to Java.
 * It holds no data of its own, so one wrapper can use what another has initialized. GetSdkVersion
 * and RequestPermissionForAppTracking are not overridden, so the version comes from the SDK's
 * constant and a tracking request only logs a warning.
 */
#pragma once

#include "services_sdk/plugin/tandril_plugin.h"

namespace TandrilSDK {

/// Talks to the Java controller. All wrappers of an app share one; while there is none, every call gives a default.
class TandrilAndroidWrapper final : public TandrilPlugin {
public:
    // InitializePlugin finds the Java class by this text at run time, so a renamed class shows up
    // only as a logged failure there, not when building.
    static constexpr std::string_view kJavaObjectName = "com.veskstudio.tandrilsdk.TandrilController";

    void InitializePlugin(const std::string& args) override;
    std::string TestBridge(const std::string& arg) override;
    std::string GetAppVersion() override;
    std::string GetAppBuildNumber() override;
    std::string GetLocale() override;
    std::string GetConsentStatus() override;
    std::string GetAdvertisementId() override;
    void ShowCmp() override;
    bool HasSupportedCmp() override;
    bool IsGdpr() override;
    bool CanShowAds() override;
    bool CanShowPersonalizedAds() override;
    void NativeRequest(const std::string& method, const std::string& url, const std::string& body,
                       const std::string& appId, const std::string& authToken, int tryCount) override;
    void ShowAlert(const std::string& title, const std::string& message) override;
    void ShowForceUpdate(const std::string& title, const std::string& message) override;
    void ShowNetworkOfflineView(const std::string& content, const std::string& buttonTitle) override;
    void ShowBlockedPopupView(const std::string& title, const std::string& content, const std::string& warningContent,
                              const std::string& buttonTitle) override;
    void ShowPopupView(PopupType popupType, const PopupTexts& texts) override;
    int GetMemoryUsage() override;
    int GetMemoryUsagePercentage() override;
    std::int64_t GetFirstInstallTime() override;

    // Not part of the plugin interface; GetConsentStatus is built on it. It gives false while
    // there is no controller.
    bool IsLimitAdTrackingEnabled();
};

} // namespace TandrilSDK

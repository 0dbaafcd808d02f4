/*
 * Gives platforms without a native part a shared base that answers questions with fixed or
 * engine-side values and sends each native operation to one hook, Unsupported. A concrete wrapper
 * still has to supply that hook, the start-up, the bridge test, ShowCmp and the first install
 * time.
 */
#pragma once

#include "services_sdk/plugin/tandril_plugin.h"

namespace TandrilSDK {

/// What the platforms without a native part have in common: no consent form, no dialogs and no requests.
class FixedAnswerWrapper : public TandrilPlugin {
public:
    std::string GetAppVersion() override;
    std::string GetAppBuildNumber() override;
    std::string GetLocale() override;
    std::string GetConsentStatus() override;
    int GetMemoryUsage() override;
    int GetMemoryUsagePercentage() override;

    // An empty text stands for having no advertisement id.
    std::string GetAdvertisementId() override { return {}; }
    bool HasSupportedCmp() override { return false; }
    bool IsGdpr() override { return false; }
    bool CanShowAds() override { return false; }
    bool CanShowPersonalizedAds() override { return false; }
    // The request is dropped after the hook has run. No failure is reported from here, so the
    // caller cannot tell that nothing was sent.
    void NativeRequest(const std::string& method, const std::string& url, const std::string& body,
                       const std::string& appId, const std::string& authToken, int tryCount) override {
        Unsupported();
    }
    void ShowAlert(const std::string& title, const std::string& message) override { Unsupported(); }
    void ShowForceUpdate(const std::string& title, const std::string& message) override { Unsupported(); }
    void ShowNetworkOfflineView(const std::string& content, const std::string& buttonTitle) override { Unsupported(); }
    void ShowBlockedPopupView(const std::string& title, const std::string& content, const std::string& warningContent,
                              const std::string& buttonTitle) override {
        Unsupported();
    }
    void ShowPopupView(PopupType popupType, const PopupTexts& texts) override { Unsupported(); }

protected:
    /// Stands for each operation that only a native part could perform.
    virtual void Unsupported() = 0;
};

} // namespace TandrilSDK

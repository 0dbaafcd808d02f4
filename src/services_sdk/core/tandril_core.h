#pragma once

#include "services_sdk/consent/tandril_compliance_handler.h"
#include "services_sdk/core/open_request.h"
#include "services_sdk/models/ua_data.h"
#include "services_sdk/plugin/tandril_android_wrapper.h"
#include "services_sdk/utilities/component_singleton.h"
#include "services_sdk/utilities/stopwatch.h"

namespace TandrilSDK {

/// The SDK's one long-lived component, behind the facade. Creating it starts the native plugin. When that is ready
/// it runs the start-up, which either stops at a gate for good or ends in `OnSDKInitialized`.
class TandrilCore final : public ComponentSingleton<TandrilCore> {
public:
    /// The name by which the native plugin addresses its messages.
    static constexpr std::string_view kObjectName = "Tandril";

    /// From the plugin, once it is ready.
    std::string appVersion;
    std::string appBuildNumber;
    std::int64_t firstInstallTime = 0;
    AuthorizationStatus consentStatus = AuthorizationStatus::NotDetermined;

    /// Copied into payloads.
    UaData ua;
    std::string devicePushToken;
    /// The number that the next event gets.
    int eventOrder = 0;

    void Init() const;
    /// Start-up has passed its gates.
    bool IsReady() const { return _isReady; }
    const TandrilSDK::AppSettings& AppSettings() const { return _appSettings; }

    TandrilPlugin& Plugin() { return _tandrilPlugin; }
    EventQueue& Events() { return _events; }

    /// May be empty before the core is ready.
    const std::string& TandrilId();
    const std::string& ClientId() { return _ids.ClientId(); }
    bool IsFirstOpen() const { return _ids.IsFirstOpen(); }
    bool IsTandrilIdFromRemote() const { return !_open.Result().tandrilId.empty(); }
    const std::string& VendorId() const;
    const std::string& BundleId() const;
    const std::string& AdvertisementId();

    /// The native plugin's own operations, asked anew each time.
    std::string TestBridge(const std::string& arg) { return Plugin().TestBridge(arg); }
    std::string GetSdkVersion() { return Plugin().GetSdkVersion(); }
    std::string GetAppVersion() { return Plugin().GetAppVersion(); }
    std::string GetAppBuildNumber() { return Plugin().GetAppBuildNumber(); }
    std::string GetLocale() { return Plugin().GetLocale(); }
    std::string GetConsentStatus() { return Plugin().GetConsentStatus(); }
    std::string GetAdvertisementId() { return Plugin().GetAdvertisementId(); }
    int GetMemoryUsage() { return Plugin().GetMemoryUsage(); }
    int GetMemoryUsagePercentage() { return Plugin().GetMemoryUsagePercentage(); }
    std::int64_t GetFirstInstallTime() { return Plugin().GetFirstInstallTime(); }
    bool HasSupportedCmp() { return Plugin().HasSupportedCmp(); }
    bool IsGdpr() { return Plugin().IsGdpr(); }
    bool CanShowAds() { return Plugin().CanShowAds(); }
    bool CanShowPersonalizedAds() { return Plugin().CanShowPersonalizedAds(); }
    void ShowCmp() { Plugin().ShowCmp(); }
    void ShowAlert(const std::string& title, const std::string& message) { Plugin().ShowAlert(title, message); }

    /// An empty title or message is replaced by a general one.
    void ShowForceUpdate(const std::string& title, const std::string& message);
    void ShowCompliancePopup(const BaseComplianceData& compliance);
    void ShowTermsOfServicePopup(bool force) { _complianceHandler.ShowTermsOfServicePopup(force); }
    /// Whether the backend tells of an update of that kind that is newer than this app.
    bool HasNewAppUpdate(UpdateType type) const;

    static void ReportProgress(Tag source, float progress, float totalProgress);

    /// The native plugin's messages.
    static void Describe(auto& type) {
        type.Method("OnUserConsentAction", &TandrilCore::OnUserConsentAction);
        type.Method("OnSetConsentResult", &TandrilCore::OnSetConsentResult);
        type.Method("OnForwardEvent", &TandrilCore::OnForwardEvent);
        type.Method("OnFailedRequest", &TandrilCore::OnFailedRequest);
        type.Method("OnInstallReferrer", &TandrilCore::OnInstallReferrer);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnLowMemory() override;

    void OnUserConsentAction(const std::string& action);
    void OnSetConsentResult(const std::string& status);
    void OnForwardEvent(const std::string& json);
    void OnFailedRequest(const std::string& json);
    void OnInstallReferrer(const std::string& json);
    void RequestUserUpdate();

    void OnPluginInitialized();
    Routine InitSDK();
    void AdoptOpenResponse();
    void InitUtilities();
    void SendAppOpenEvent(const Stopwatch& stopwatch);
    bool PassesGates();
    void SendOfflineSession();
    void CheckApiHealth();
    void LogIds(std::string_view heading);

    TandrilAndroidWrapper _tandrilPlugin;
    TandrilSDK::AppSettings _appSettings = TandrilSDK::AppSettings::Default();
    UserIds _ids;
    EventQueue _events{_tandrilPlugin, _appSettings};
    OpenRequest _open{_events, _ids};
    TandrilComplianceHandler _complianceHandler;
    HealthResponse _healthResponse;
    std::string _advertisementId;
    bool _isReady = false;
};

} // namespace TandrilSDK

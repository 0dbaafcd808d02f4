#include "services_sdk/core/tandril_core.h"

#include "engine/device/device.h"
#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/models/tandril_event.h"
#include "services_sdk/models/user_payload.h"
#include "services_sdk/sessions/diagnostic_utils.h"
#include "services_sdk/sessions/session_utils.h"
#include "services_sdk/utilities/enum_extensions.h"
#include "services_sdk/utilities/tandril_dispatcher.h"
#include "services_sdk/utilities/version_check_utils.h"

namespace TandrilSDK {
namespace {

std::array<IUtility*, 2> Utilities() {
    return {&SessionUtils::Instance(), &DiagnosticUtils::Instance()};
}

} // namespace

void TandrilCore::Init() const {
    TandrilLogger::Log("TandrilCore start initializing.");
}

const std::string& TandrilCore::TandrilId() {
    if (_isReady && _ids.TandrilId().empty()) {
        _ids.UseClientIdForTandrilId();
    }
    return _ids.TandrilId();
}

const std::string& TandrilCore::VendorId() const {
    return App::Current().Host<IDevice>().Facts().uniqueId;
}

const std::string& TandrilCore::BundleId() const {
    return App::Current().Definition().identifier;
}

const std::string& TandrilCore::AdvertisementId() {
    if (_advertisementId.empty()) {
        _advertisementId = GetAdvertisementId();
    }
    return _advertisementId;
}

void TandrilCore::ShowForceUpdate(const std::string& title, const std::string& message) {
    Plugin().ShowForceUpdate(title.empty() ? "Update Available" : title,
                             message.empty() ? "Please update your app from the store." : message);
}

void TandrilCore::ShowCompliancePopup(const BaseComplianceData& compliance) {
    const PopupTexts texts{
        .title = compliance.title,
        .content = compliance.content,
        .buttonTitle = compliance.textActionButton,
        .privacyPolicyText = compliance.privacyPolicyText,
        .privacyPolicyUrl = compliance.privacyPolicyUrl,
        .termsOfServiceText = compliance.termsOfServiceText,
        .termsOfServiceUrl = compliance.termsOfServiceUrl,
    };
    Plugin().ShowPopupView(PopupType::Content, texts);
}

bool TandrilCore::HasNewAppUpdate(UpdateType type) const {
    const auto& settings = _open.Result().settings;
    return settings && settings->appUpdate && settings->appUpdate->UpdateType() == type &&
           VersionCheckUtils::CompareVersions(appVersion, settings->appUpdate->appVersion) ==
               VersionComparisonResult::Lesser;
}

void TandrilCore::ReportProgress(Tag source, float progress, float totalProgress) {
    TandrilCallbacks::InvokeEvent(CallbackType::OnLoadingProgress, LoadingProgress{source, progress, totalProgress});
}

void TandrilCore::OnStart() {
    // A second core, on its way out, must not take the saved requests with it.
    if (!GetObject().IsDoomed()) {
        _events.RebuildQueue();
    }
}

void TandrilCore::OnUpdate() {
    if (_isReady && _appSettings.isDiagnosticsEnabled) {
        DiagnosticUtils::Instance().LogData(GetMemoryUsage(), GetMemoryUsagePercentage());
    }
}

void TandrilCore::OnLateUpdate() {
    if (_isReady) {
        _events.ProcessQueue(false, false);
    }
}

void TandrilCore::OnApplicationFocus(bool focused) {
    if (!_isReady) {
        // Requests are still put by, or a run that ends at the splash would lose those that earlier runs had saved.
        focused ? _events.RebuildQueue() : _events.SaveQueue();
        return;
    }
    for (IUtility* utility : Utilities()) {
        utility->OnFocusChanged(focused);
    }
    if (focused) {
        _events.RebuildQueue();
        return;
    }
    _events.Hold();
    _events.SendActivityEvent(ActivityKind::Session, TandrilEvent::kSessionEnd, {},
                              Params::New().Set("duration", SessionUtils::Instance().GetDuration()));
    _events.SendDiagnosticEvent(TandrilEvent::kDiagnostic);
    DiagnosticUtils::Instance().Flush();
    _events.ProcessQueue(true, _appSettings.isRequestLogicEnabled);
    _events.SaveQueue();
}

void TandrilCore::OnApplicationPause(bool paused) {
    if (_isReady) {
        for (IUtility* utility : Utilities()) {
            utility->OnPauseChanged(paused);
        }
    }
}

void TandrilCore::OnApplicationQuit() {
    ComponentSingleton::OnApplicationQuit();
    // Connected now, so that it comes after the plugin's own end, which reports the sends that failed.
    App::Current().onQuit.Connect(this, [this] { _events.SettleAll(); });
}

void TandrilCore::OnLowMemory() {
    if (_isReady && _appSettings.isMemoryUsageEnabled) {
        _events.SendDiagnosticEvent(TandrilEvent::kDiagnosticLowMemory);
    }
}

void TandrilCore::OnUserConsentAction(const std::string& action) {
    TandrilLogger::Log("OnUserConsentAction called with " + action);
}

void TandrilCore::OnSetConsentResult(const std::string& status) {
    TandrilLogger::Log("SetConsentResult called with " + status);
    consentStatus = EnumExtensions::ToEnum<AuthorizationStatus>(status);
    _advertisementId = GetAdvertisementId();
    _events.SendActivityEvent(ActivityKind::AttUpdate, TandrilEvent::kConsentStatus, {},
                              Params::New().Set("status", status));
    TandrilDispatcher::Instance()->Queue().Post([core = Ref(this)] { core->RequestUserUpdate(); });
    TandrilCallbacks::InvokeEvent(CallbackType::OnConsentResulted, consentStatus);
}

void TandrilCore::OnForwardEvent(const std::string& json) {
    TandrilCallbacks::ForwardEvent(json);
}

void TandrilCore::OnFailedRequest(const std::string& json) {
    _events.OnFailedRequest(json);
    // An app without focus may be ended without another word.
    if (!App::Current().IsFocused()) {
        _events.SaveQueue();
    }
}

void TandrilCore::OnInstallReferrer(const std::string& json) {
    TandrilLogger::Log("ReferralData: " + json);
    TandrilLogger::Try([&] { _events.SendCustomEvent(TandrilEvent::kAndroidReferral, {}, Params::New().Set(json)); });
}

void TandrilCore::RequestUserUpdate() {
    _events.Api().Request(Request::New(RequestType::UserUpdate, UserPayload::New(), "PUT"));
}

} // namespace TandrilSDK

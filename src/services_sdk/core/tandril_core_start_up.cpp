#include "services_sdk/adapters/adapter_start_up.h"
#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/core/tandril_core.h"
#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/models/tandril_event.h"
#include "services_sdk/sessions/diagnostic_utils.h"
#include "services_sdk/sessions/session_utils.h"
#include "services_sdk/storage/file_utils.h"
#include "services_sdk/utilities/enum_extensions.h"

namespace TandrilSDK {
namespace {

constexpr float kFirstHealthCheckDelay = 1;

/// Outlasts any one core, so that a second one does not start the plugin again.
struct PluginState : Singleton<PluginState> {
    bool isStarted = false;
};

} // namespace

void TandrilCore::OnCreate() {
    GetObject().SetName(std::string(kObjectName));
    ComponentSingleton::OnCreate();
    if (std::exchange(PluginState::Instance().isStarted, true)) {
        TandrilLogger::LogAlways("Tandril is already initialized", TandrilLogType::Warning);
        return;
    }
    TandrilCallbacks::OnPluginInitialized().Connect(this, &TandrilCore::OnPluginInitialized);
    Plugin().InitializePlugin("");
}

void TandrilCore::OnPluginInitialized() {
    TandrilCallbacks::OnPluginInitialized().Disconnect(this, &TandrilCore::OnPluginInitialized);
    TandrilLogger::Log("Tandril native plugin initialized.");
    ReportProgress(Tag::TandrilSDK, 0, 0);
    _advertisementId = GetAdvertisementId();
    appVersion = GetAppVersion();
    appBuildNumber = GetAppBuildNumber();
    firstInstallTime = GetFirstInstallTime();
    consentStatus = EnumExtensions::ToEnum<AuthorizationStatus>(GetConsentStatus());
    StartRoutine(InitSDK());
}

Routine TandrilCore::InitSDK() {
    CallEvery(kFirstHealthCheckDelay, static_cast<float>(_healthResponse.retryPeriod), [this] { CheckApiHealth(); });
    LogIds("Before open request started");

    const Stopwatch stopwatch;
    const float timeout = TandrilSettings::Required().openTimeout;
    StartRoutine(_open.SendAppOpenRequest());
    TandrilLogger::Log("AdvertisementId: " + AdvertisementId());
    ReportProgress(Tag::TandrilSDK, 0.25f, 0);
    co_await Until([&] { return !_open.IsWaiting() || stopwatch.Elapsed(TimeBase::Game) >= timeout; });
    ReportProgress(Tag::TandrilSDK, 0.5f, 0);

    AdoptOpenResponse();
    SessionUtils::Instance().StartSession();
    _events.SendActivityEvent(ActivityKind::Session, TandrilEvent::kSessionStart);
    SendAppOpenEvent(stopwatch);
    _ids.Save();
    TandrilLogger::Try([this] { FileUtils::SaveToFile(FileType::OpenResponseCache, _open.Result()); });
    LogIds("After open request finished");

    if (!PassesGates()) {
        co_return;
    }
    ShowTermsOfServicePopup(false);
    SendOfflineSession();
    ReportProgress(Tag::TandrilSDK, 1, 0);
    _isReady = true;

    co_await InitAdapters();
    TandrilCallbacks::InvokeEvent(CallbackType::OnSDKInitialized);
}

void TandrilCore::AdoptOpenResponse() {
    const OpenResponse& response = _open.Result();
    if (IsTandrilIdFromRemote() && response.tandrilId != TandrilId()) {
        _ids.UpdateTandrilId(response.tandrilId, false);
    } else if (TandrilId().empty()) {
        _ids.UseClientIdForTandrilId();
    }
    _appSettings = response.settings.value_or(TandrilSDK::AppSettings::Default());
    _events.hasBackendSettings = _open.HasAnswered();
    _complianceHandler.openResponse = response;
    InitUtilities();
}

void TandrilCore::InitUtilities() {
    SessionUtils::Instance().Init(!_appSettings.HasDisabledActivityKind(ActivityKind::Session));
    DiagnosticUtils::Instance().isMemoryUsageEnabled = _appSettings.isMemoryUsageEnabled;
    DiagnosticUtils::Instance().Init(_appSettings.isDiagnosticsEnabled);
}

void TandrilCore::SendAppOpenEvent(const Stopwatch& stopwatch) {
    const Params parameters = Params::New()
                                  .Set("use_client_id_for_backend", _ids.UsesClientIdForBackend())
                                  .Set("client_id", ClientId())
                                  .Set("real_duration", stopwatch.WallMilliseconds())
                                  .Set("game_duration", stopwatch.Milliseconds(TimeBase::Game))
                                  .Set("real_time_since_startup", stopwatch.Milliseconds(TimeBase::Real))
                                  .Set("is_first_open", IsFirstOpen())
                                  .Set("first_install_time", firstInstallTime);
    _events.SendActivityEvent(IsFirstOpen() ? ActivityKind::Install : ActivityKind::Event, TandrilEvent::kAppOpen, {},
                              parameters);
}

bool TandrilCore::PassesGates() {
    if (HasNewAppUpdate(UpdateType::Hard)) {
        TandrilLogger::LogWarning("New hard/force update needed");
        _events.SendCustomEvent(TandrilEvent::kForceUpdateSeen, {}, Params::New().Set("app_version", appVersion));
        ShowForceUpdate(_appSettings.appUpdate->title, _appSettings.appUpdate->message);
        return false;
    }
    if (const auto& blocked = _open.Result().compliance.blocked; blocked && blocked->isRequired) {
        _complianceHandler.ShowBlockedPopupView();
        return false;
    }
    return true;
}

void TandrilCore::SendOfflineSession() {
    std::string sessionId;
    const bool isReadable = TandrilLogger::Try(
        [&] { sessionId = FileUtils::ReadFromFile<std::string>(FileType::OfflineSession).value_or(""); });
    if (!sessionId.empty()) {
        _events.SendCustomEvent(TandrilEvent::kPreviousOfflineSession, {}, Params::New().Set("sessionId", sessionId));
    }
    if (!sessionId.empty() || !isReadable) {
        FileUtils::SaveToFile(FileType::OfflineSession, std::string());
    }
}

void TandrilCore::CheckApiHealth() {
    const auto onSuccess = [this](const Response<HealthResponse>& response) {
        _events.isCircuitBreakerEnabled = response.ResponseCode != kHttpOk;
        if (response.ResponseCode == kHttpOk && response.data) {
            _healthResponse = *response.data;
        }
    };
    const auto onFail = [](const Response<HealthResponse>& response) { TandrilLogger::LogError(response.ToString()); };
    StartRoutine(_events.Api().RequestWithResponse<HealthResponse>(
        Request::New(RequestType::Health, std::make_shared<BasePayload>(), "GET"), onSuccess, onFail));
}

void TandrilCore::LogIds(std::string_view heading) {
    TandrilLogger::Log(fmt::format("{}\nTandrilId: {}\nClientId: {}", heading, TandrilId(), ClientId()));
}

} // namespace TandrilSDK

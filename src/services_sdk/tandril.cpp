/*
 * Forwards a game's calls to the objects that do the work: the core and its event sender, the
 * level diagnostics, the settings, the device and the adapter loader. Nothing is stored here, so
 * each call looks up its target anew. The level calls depend on their order: `LevelStarted` hands
 * the level to `DiagnosticUtils`, from which the success and failure calls later take the time
 * played.
 */
#include "services_sdk/tandril.h"

#include "engine/device/device.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/adapters/vendor_adapters.h"
#include "services_sdk/core/tandril_core.h"
#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/sessions/diagnostic_utils.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK::Tandril {
namespace {

TandrilCore& Core() {
    return *TandrilCore::Instance();
}

// Only warns and does not stop the caller, which goes on to return whatever the core holds at that
// moment. The property's name goes into the text so that the log tells which getter was asked too
// early.
void WarnUnlessReady(std::string_view property) {
    if (!IsReady()) {
        TandrilLogger::LogAlways(fmt::format("Tandril id is not ready yet!\nYou should listen "
                                             "`TandrilCallbacks.OnSDKInitialized` event before using {}",
                                             property),
                                 TandrilLogType::Warning);
    }
}

// Shared by success and failure. The game does not pass the time: it comes from `DiagnosticUtils`,
// so a meaningful value needs an earlier `LevelStarted`. Level and name are sent as given, without
// a comparison with the level that was started.
void LevelEnded(LevelStatus status, int level, std::string levelName, std::optional<Params> parameters) {
    const std::int64_t levelTime = DiagnosticUtils::Instance().CalculateCurrentLevelTime();
    Core().Events().ProgressionEvent(status, {level, std::move(levelName), levelTime}, std::move(parameters));
}

} // namespace

void Initialize() {
    Core().Init();
}

bool IsReady() {
    return Core().IsReady();
}

TandrilSettings& Settings() {
    return TandrilSettings::Required();
}

const TandrilSDK::AppSettings& AppSettings() {
    return Core().AppSettings();
}

std::string TandrilId() {
    WarnUnlessReady("TandrilId");
    return Core().TandrilId();
}

std::string ClientId() {
    WarnUnlessReady("ClientId");
    return Core().ClientId();
}

std::string VendorId() {
    return Core().VendorId();
}

std::string BundleId() {
    return Core().BundleId();
}

bool IsFirstOpen() {
    return Core().IsFirstOpen();
}

std::string TestBridge(const std::string& arg) {
    return Core().TestBridge(arg);
}

std::string GetSdkVersion() {
    return Core().GetSdkVersion();
}

std::string GetAppVersion() {
    return Core().GetAppVersion();
}

std::string GetAppBuildNumber() {
    return Core().GetAppBuildNumber();
}

std::string GetConsentStatus() {
    return Core().GetConsentStatus();
}

std::string GetAdvertisementId() {
    return Core().GetAdvertisementId();
}

void ShowTermsOfServicePopup(bool force) {
    Core().ShowTermsOfServicePopup(force);
}

void ShowAlert(const std::string& title, const std::string& message) {
    Core().ShowAlert(title, message);
}

void ShowForceUpdate(const std::string& title, const std::string& message) {
    Core().ShowForceUpdate(title, message);
}

void ShowSupportView(std::string_view subject, std::string_view body) {
    // Asking through `TandrilId()` instead of the core logs the warning when the SDK is not ready
    // yet; the mail is opened all the same.
    const std::string text = fmt::format("{}\n\nVesk ID: {}\nIDFV: {}", body, TandrilId(), VendorId());
    // Subject and text are escaped one by one, the text once the ids are in it. A raw `&` or line
    // break inside them would break up the link's query, while the `?` and `&` that divide its
    // parts have to stay as they are.
    App::Current().Host<IDevice>().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings().supportMailAddress,
                                                       Utils::ReplaceEscapeCharsForUrl(subject),
                                                       Utils::ReplaceEscapeCharsForUrl(text)));
}

void LevelStarted(int level, std::string levelName, std::optional<Params> parameters) {
    // Comes first because the next statement moves `levelName` away. The start event carries a
    // time of 0, as the level has only begun.
    DiagnosticUtils::Instance().SetCurrentLevel(level, levelName);
    Core().Events().ProgressionEvent(LevelStatus::Start, {level, std::move(levelName), 0}, std::move(parameters));
}

void LevelSucceeded(int level, std::string levelName, std::optional<Params> parameters) {
    LevelEnded(LevelStatus::Success, level, std::move(levelName), std::move(parameters));
}

void LevelFailed(int level, std::string levelName, std::optional<Params> parameters) {
    LevelEnded(LevelStatus::Fail, level, std::move(levelName), std::move(parameters));
}

void Event(std::string_view name, int level, std::optional<Params> parameters) {
    Core().Events().SendCustomEvent(name, {.level = level}, std::move(parameters));
}

void Transaction(std::string_view name, int level, std::string source, std::int64_t amount, std::int64_t remainAmount,
                 std::optional<Params> parameters) {
    // `amount` and `remainAmount` have the same type and stand side by side, so swapping them
    // would still compile.
    Core().Events().TransactionEvent(name, level, std::move(source), amount, remainAmount, std::move(parameters));
}

void AdImpression(std::string_view name, std::optional<Params> parameters) {
    Core().Events().SendActivityEvent(ActivityKind::AdImpression, name, {}, std::move(parameters));
}

// This getter and the four below differ only in the interface type by which the loader is asked.
// No `Ref` is kept here between calls.
Ref<IAttributionAdapter> AttributionAdapter() {
    return AdapterLoader::GetAdapter<IAttributionAdapter>();
}

Ref<IAdMediationAdapter> AdMediationAdapter() {
    return AdapterLoader::GetAdapter<IAdMediationAdapter>();
}

Ref<IIAPAdapter> IAPAdapter() {
    return AdapterLoader::GetAdapter<IIAPAdapter>();
}

Ref<ISocialAdapter> SocialAdapter() {
    return AdapterLoader::GetAdapter<ISocialAdapter>();
}

Ref<IAnalyticsAdapter> AnalyticsAdapter() {
    return AdapterLoader::GetAdapter<IAnalyticsAdapter>();
}

} // namespace TandrilSDK::Tandril

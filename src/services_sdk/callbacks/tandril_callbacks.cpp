#include "services_sdk/callbacks/tandril_callbacks.h"

#include "services_sdk/consent/cmp_service.h"
#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK::TandrilCallbacks {
namespace {

constexpr std::string_view kLogTag = "NativeCallbacks";
constexpr std::string_view kPluginInitialized = "OnPluginInitialized";
constexpr std::string_view kCmpCompleted = "OnCmpCompleted";

struct Hub : Singleton<Hub> {
    Callback<> pluginInitialized{CallbackType::OnPluginInitialized};
    Callback<> sdkInitialized{CallbackType::OnSDKInitialized};
    Callback<AuthorizationStatus> consentResulted{CallbackType::OnConsentResulted};
    Callback<> sessionStarted{CallbackType::OnSessionStarted};
    Callback<> sessionEnded{CallbackType::OnSessionEnded};
    Callback<Tag, float, float> loadingProgress{CallbackType::OnLoadingProgress};
};

} // namespace

Callback<>& OnPluginInitialized() {
    return Hub::Instance().pluginInitialized;
}

Callback<>& OnSDKInitialized() {
    return Hub::Instance().sdkInitialized;
}

Callback<AuthorizationStatus>& OnConsentResulted() {
    return Hub::Instance().consentResulted;
}

Callback<>& OnSessionStarted() {
    return Hub::Instance().sessionStarted;
}

Callback<>& OnSessionEnded() {
    return Hub::Instance().sessionEnded;
}

Callback<Tag, float, float>& OnLoadingProgress() {
    return Hub::Instance().loadingProgress;
}

void InvokeEvent(CallbackType type, const std::any& param) {
    switch (type) {
        case CallbackType::OnPluginInitialized: return OnPluginInitialized().Invoke();
        case CallbackType::OnSDKInitialized: return OnSDKInitialized().Invoke();
        case CallbackType::OnSessionStarted: return OnSessionStarted().Invoke();
        case CallbackType::OnSessionEnded: return OnSessionEnded().Invoke();
        case CallbackType::OnConsentResulted:
            return OnConsentResulted().Invoke(std::any_cast<AuthorizationStatus>(param));
        case CallbackType::OnLoadingProgress:
            if (const auto* report = std::any_cast<LoadingProgress>(&param)) {
                OnLoadingProgress().Invoke(report->source, report->progress, report->totalProgress);
            }
            return;
    }
    throw std::out_of_range("eventType");
}

void ForwardEvent(std::string_view json) {
    const auto event = Json::TryParse(json);
    if (!event || !event->AsObject()) {
        TandrilLogger::LogError("Failed to forward event due to invalid event data", kLogTag);
        return;
    }
    const std::string name = Utils::GetStringFromDictionary(*event, "name");
    TandrilLogger::Log(name, kLogTag);
    if (name == kPluginInitialized) {
        OnPluginInitialized().Invoke();
    } else if (name == kCmpCompleted) {
        CmpService::NotifyCompletedIfNeeded(Utils::GetDictionaryFromDictionary(*event, "error"));
    }
}

} // namespace TandrilSDK::TandrilCallbacks

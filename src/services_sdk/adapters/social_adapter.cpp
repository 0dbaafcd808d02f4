#include "services_sdk/adapters/social_adapter.h"

#include "engine/native/social_vendor.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/core/tandril_settings.h"

namespace TandrilSDK {
namespace {

constexpr std::string_view kLogTag = "Social";
constexpr float kStartedProgress = 0.1f;

ISocialVendor& Vendor() {
    return App::Current().Host<ISocialVendor>();
}

void SetTracking(bool enabled) {
    Vendor().SetAdvertiserIdCollection(enabled);
    Vendor().SetAdvertiserTracking(enabled);
}

} // namespace

void SocialAdapter::Initialize(InitializedAction onInitialized, ProgressAction onProgressChanged) {
    BaseAdapter::Initialize(std::move(onInitialized), std::move(onProgressChanged));
    if (IsInitialized()) {
        return;
    }
    const SocialVendorOptions options{
        .appId = TandrilSettings::Required().SocialAppId(),
        .clientToken = TandrilSettings::Required().SocialClientToken(),
        .cookie = true,
        .logging = true,
        .status = true,
        .parsePageMarkup = false,
        .frictionlessRequests = true,
        .locale = "en_US",
    };
    if (options.appId.empty()) {
        TandrilLogger::LogWarning("The social app id must be entered in the integration manager.", kLogTag);
    } else if (options.clientToken.empty()) {
        TandrilLogger::LogWarning("The social client token must be entered in the integration manager.", kLogTag);
    } else if (Vendor().IsInitialized()) {
        OnSocialInitComplete();
    } else {
        InvokeOnProgressChanged(Tag::TandrilSocial, kStartedProgress);
        Vendor().Initialize(options, [adapter = Ref(this)] { adapter->OnSocialInitComplete(); });
    }
}

void SocialAdapter::AllowDataTracking() {
    TandrilLogger::Log("AllowDataTracking is called", kLogTag);
    if (Vendor().IsInitialized()) {
        SetTracking(true);
    }
}

void SocialAdapter::OnSocialInitComplete() {
    if (Vendor().IsInitialized()) {
        Vendor().ActivateApp();
        SetTracking(false);
        TandrilLogger::Log("The social SDK was initialized successfully.", kLogTag);
        InvokeOnInitialized(true, "");
    } else {
        const std::string failure = "Failed to initialize the social SDK.";
        TandrilLogger::Log(failure, kLogTag);
        InvokeOnInitialized(false, failure);
    }
    InvokeOnProgressChanged(Tag::TandrilSocial, 1);
}

void SocialAdapterLoader::Load() {
    TandrilLogger::Log("SocialAdapterLoader", kLogTag);
    const Ref<SocialAdapter> adapter = SocialAdapter::Instance();
    adapter->GetObject().SetName("TandrilSocial");
    AdapterLoader::AddAdapter<ISocialAdapter>(adapter);
}

} // namespace TandrilSDK

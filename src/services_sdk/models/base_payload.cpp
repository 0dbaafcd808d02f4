#include "services_sdk/models/base_payload.h"

#include "engine/device/device.h"
#include "services_sdk/core/tandril_core.h"
#include "services_sdk/utilities/json_utils.h"
#include "services_sdk/utilities/system_language.h"
#include "services_sdk/utilities/utils.h"
#include "services_sdk/utilities/version_check_utils.h"

namespace TandrilSDK {
namespace {

std::string TimeSpanText(int seconds) {
    const int length = std::abs(seconds);
    return fmt::format("{}{:02}:{:02}:{:02}", seconds < 0 ? "-" : "", length / 3600, length / 60 % 60, length % 60);
}

} // namespace

void BasePayload::FillFields() {
    BasePayload::Refresh();
    const TandrilCore& core = *TandrilCore::Instance();
    const IDevice& device = App::Current().Host<IDevice>();
    bundleId = core.BundleId();
    appBuildNumber = core.appBuildNumber;
    appVersion = App::Current().Definition().version;
    engineVersion = VersionCheckUtils::EngineVersion();
    sdkVersion = kSdkVersion;
    deviceCpuArch = Utils::DeviceCpuArch();
    deviceOsVersion = device.Facts().operatingSystem;
    deviceModel = device.Facts().model;
    devicePushToken = core.devicePushToken;
    firstInstallTime = core.firstInstallTime;
    TandrilLogger::Try([&] { deviceTimeZoneOffset = TimeSpanText(device.UtcOffsetSeconds()); });
    _didFilled = true;
}

void BasePayload::Refresh() {
    TandrilCore& core = *TandrilCore::Instance();
    gpsAdId = core.AdvertisementId();
    androidId = core.VendorId();
    tandrilId = core.TandrilId();
    clientId = core.ClientId();
    deviceLang = Utils::DeviceLanguageCode();
    realTimeSinceStartup = Utils::RealTimeSinceStartup();
    isFirstOpen = core.IsFirstOpen();
}

std::string BasePayload::ToJson() const {
    return Utils::ToJsonOrEmpty(*this);
}

} // namespace TandrilSDK

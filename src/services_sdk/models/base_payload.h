#pragma once

#include <cstdint>
#include <string>

#include "services_sdk/prelude.h"

namespace TandrilSDK {

/// What every request tells about the app, the device and the user. The order of `Describe` is the wire's.
class BasePayload {
public:
    std::string platform = "android";
    bool sandbox = false;
    std::string idfa;
    std::string idfv;
    std::string gpsAdId;
    std::string androidId;
    std::string tandrilId;
    std::string clientId;
    std::string bundleId;
    std::string appVersion;
    std::string appBuildNumber;
    std::string sdkVersion;
    std::string engineVersion;
    std::string deviceLang;
    std::string deviceModel;
    std::string deviceCpuArch;
    std::string deviceOsVersion;
    /// "-03:30:00"
    std::string deviceTimeZoneOffset;
    std::string devicePushToken;
    std::int64_t firstInstallTime = 0;
    float realTimeSinceStartup = 0;
    bool isFirstOpen = false;

    virtual ~BasePayload() = default;

    bool DidFilled() const { return _didFilled; }
    /// Takes every field from the core and the device.
    virtual void FillFields();
    /// Takes again what may change between one try and the next.
    virtual void Refresh();
    /// A failure is logged and gives no text.
    virtual std::string ToJson() const;

    static void Describe(auto& type) {
        type.Field("platform", &BasePayload::platform);
        type.Field("sandbox", &BasePayload::sandbox);
        type.Field("idfa", &BasePayload::idfa);
        type.Field("idfv", &BasePayload::idfv);
        type.Field("gpsAdId", &BasePayload::gpsAdId);
        type.Field("androidId", &BasePayload::androidId);
        type.Field("tandrilId", &BasePayload::tandrilId);
        type.Field("clientId", &BasePayload::clientId);
        type.Field("bundleId", &BasePayload::bundleId);
        type.Field("appVersion", &BasePayload::appVersion);
        type.Field("appBuildNumber", &BasePayload::appBuildNumber);
        type.Field("sdkVersion", &BasePayload::sdkVersion);
        type.Field("engineVersion", &BasePayload::engineVersion);
        type.Field("deviceLang", &BasePayload::deviceLang);
        type.Field("deviceModel", &BasePayload::deviceModel);
        type.Field("deviceCpuArch", &BasePayload::deviceCpuArch);
        type.Field("deviceOsVersion", &BasePayload::deviceOsVersion);
        type.Field("deviceTimeZoneOffset", &BasePayload::deviceTimeZoneOffset);
        type.Field("devicePushToken", &BasePayload::devicePushToken);
        type.Field("firstInstallTime", &BasePayload::firstInstallTime);
        type.Field("realTimeSinceStartup", &BasePayload::realTimeSinceStartup);
        type.Field("isFirstOpen", &BasePayload::isFirstOpen);
    }

private:
    bool _didFilled = false;
};

} // namespace TandrilSDK

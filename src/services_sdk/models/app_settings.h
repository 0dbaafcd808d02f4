#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services_sdk/models/enums.h"

namespace TandrilSDK {

/// The backend's notice of a newer version of the app.
struct AppUpdate {
    std::string updateType;
    std::string appVersion;
    std::string title;
    std::string message;
    std::string imageUrl;

    /// `updateType` in any case; `Optional` when it names nothing.
    TandrilSDK::UpdateType UpdateType() const;

    static void Describe(auto& type) {
        type.Field("updateType", &AppUpdate::updateType);
        type.Field("appVersion", &AppUpdate::appVersion);
        type.Field("title", &AppUpdate::title);
        type.Field("message", &AppUpdate::message);
        type.Field("imageUrl", &AppUpdate::imageUrl);
    }
};

/// What the backend lets this app do.
struct AppSettings {
    bool isEventCollectionEnabled = false;
    bool isPushNotificationEnabled = true;
    bool isHeatmapEnabled = false;
    bool isDiagnosticsEnabled = false;
    /// On focus loss, failed requests go out in batches.
    bool isRequestLogicEnabled = true;
    bool isReachabilityCheckEnabled = true;
    bool isMemoryUsageEnabled = false;
    float focusInterval = 300;
    std::optional<AppUpdate> appUpdate;
    std::vector<std::string> disabledActivityKinds;
    std::vector<std::string> disabledEventNames;
    std::string storeId;

    /// The settings in force without a word from the backend: no events and no sessions.
    static AppSettings Default();

    bool HasDisabledEventName(std::string_view name) const;
    bool HasDisabledActivityKind(ActivityKind kind) const;
    bool HasDisabledActivityKind(std::string_view kind) const;

    static void Describe(auto& type) {
        type.Field("isEventCollectionEnabled", &AppSettings::isEventCollectionEnabled);
        type.Field("isPushNotificationEnabled", &AppSettings::isPushNotificationEnabled);
        type.Field("isHeatmapEnabled", &AppSettings::isHeatmapEnabled);
        type.Field("isDiagnosticsEnabled", &AppSettings::isDiagnosticsEnabled);
        type.Field("isRequestLogicEnabled", &AppSettings::isRequestLogicEnabled);
        type.Field("isReachabilityCheckEnabled", &AppSettings::isReachabilityCheckEnabled);
        type.Field("isMemoryUsageEnabled", &AppSettings::isMemoryUsageEnabled);
        type.Field("focusInterval", &AppSettings::focusInterval);
        type.Field("appUpdate", &AppSettings::appUpdate);
        type.Field("disabledActivityKinds", &AppSettings::disabledActivityKinds);
        type.Field("disabledEventNames", &AppSettings::disabledEventNames);
        type.Field("storeId", &AppSettings::storeId);
    }
};

} // namespace TandrilSDK

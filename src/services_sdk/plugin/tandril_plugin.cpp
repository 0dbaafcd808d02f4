/*
 * Holds what the platforms' plugins share: default answers for those that do not override them,
 * and the entry point through which native events reach the SDK's callbacks.
 */
#include "services_sdk/plugin/tandril_plugin.h"

#include "engine/core/log.h"
#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

std::string TandrilPlugin::GetSdkVersion() {
    return std::string(kSdkVersion);
}

void TandrilPlugin::RequestPermissionForAppTracking() {
    TandrilLogger::LogWarning("App Tracking Transparency is only supported for iOS platform.", "ATT");
}

void TandrilPlugin::HandleBackgroundCallback(std::string_view propsStr) {
    try {
        // Only exceptions derived from std::exception are caught below.
        TandrilCallbacks::ForwardEvent(propsStr);
    } catch (const std::exception& exception) {
        // The text is parsed anew just to name the callback in the log. It may itself be the cause
        // of the error, so TryParse with an empty fallback is used here.
        const std::string name = Utils::GetStringFromDictionary(Json::TryParse(propsStr).value_or(Json()), "name");
        TandrilLogger::LogError(fmt::format(
            "Unable to notify due to an error in the callback '{}' due to exception: {}", name, exception.what()));
        Log::CurrentException({});
    }
}

} // namespace TandrilSDK

/*
 * Answers the plugin's questions from the engine and the SDK itself where no native part can be
 * asked: the version comes from the app's definition, the locale from the device language and the
 * memory figures from DiagnosticUtils.
 */
#include "services_sdk/plugin/fixed_answer_wrapper.h"

#include "services_sdk/sessions/diagnostic_utils.h"
#include "services_sdk/utilities/system_language.h"

namespace TandrilSDK {

std::string FixedAnswerWrapper::GetAppVersion() {
    return App::Current().Definition().version;
}

std::string FixedAnswerWrapper::GetAppBuildNumber() {
    return "0";
}

std::string FixedAnswerWrapper::GetLocale() {
    return Utils::DeviceLanguageCode();
}

std::string FixedAnswerWrapper::GetConsentStatus() {
    // With no consent form there is never a decision to report.
    return std::string(EnumName(AuthorizationStatus::NotDetermined));
}

int FixedAnswerWrapper::GetMemoryUsage() {
    return DiagnosticUtils::Instance().MemoryUsage();
}

int FixedAnswerWrapper::GetMemoryUsagePercentage() {
    return DiagnosticUtils::Instance().MemoryUsagePercentage();
}

} // namespace TandrilSDK

/*
 * Serves browser builds, where a file takes the place of the system's install time.
 * InitializePlugin writes that file and GetFirstInstallTime reads it back.
 */
#include "services_sdk/plugin/tandril_web_gl_wrapper.h"

#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/storage/file_utils.h"
#include "services_sdk/utilities/tandril_logger.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {

void TandrilWebGLWrapper::Unsupported() {
    TandrilLogger::LogWarning("No-Opt on WebGL");
}

void TandrilWebGLWrapper::InitializePlugin(const std::string& args) {
    // Written only when absent, so later starts keep the first time. It is done before the event,
    // so that listeners can already ask for it.
    if (!FileUtils::IsFileExists(FileType::FirstInstallTime)) {
        FileUtils::SaveToFile(FileType::FirstInstallTime, Utils::TimestampMilliseconds());
    }
    TandrilCallbacks::InvokeEvent(CallbackType::OnPluginInitialized);
}

std::string TandrilWebGLWrapper::TestBridge(const std::string& arg) {
    Unsupported();
    return {};
}

void TandrilWebGLWrapper::ShowCmp() {
    TandrilLogger::LogWarning("Google CMP is not supported webgl.", "CMP");
}

std::int64_t TandrilWebGLWrapper::GetFirstInstallTime() {
    std::optional<std::int64_t> time;
    // A file that is missing or cannot be read leaves the value empty, and the result is 0.
    TandrilLogger::Try([&time] { time = FileUtils::ReadFromFile<std::int64_t>(FileType::FirstInstallTime); });
    return time.value_or(0);
}

} // namespace TandrilSDK

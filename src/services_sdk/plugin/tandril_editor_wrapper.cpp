#include "services_sdk/plugin/tandril_editor_wrapper.h"

#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK {

void TandrilEditorWrapper::InitializePlugin(const std::string& args) {
    TandrilCallbacks::InvokeEvent(CallbackType::OnPluginInitialized);
}

std::string TandrilEditorWrapper::TestBridge(const std::string& arg) {
    return fmt::format("{}\nTestBridge\n{}", kEditorModeMessage, arg);
}

void TandrilEditorWrapper::ShowCmp() {
    TandrilLogger::LogWarning("Google CMP is not supported editor.", "CMP");
}

std::int64_t TandrilEditorWrapper::GetFirstInstallTime() {
    return 0;
}

} // namespace TandrilSDK

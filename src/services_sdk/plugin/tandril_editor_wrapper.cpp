/*
 * Stands in for the native part inside development tools, announcing itself as initialized without
 * any native work.
 */
#include "services_sdk/plugin/tandril_editor_wrapper.h"

#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK {

void TandrilEditorWrapper::InitializePlugin(const std::string& args) {
    // Raised within the call itself, so listeners must be registered before InitializePlugin is
    // called.
    TandrilCallbacks::InvokeEvent(CallbackType::OnPluginInitialized);
}

std::string TandrilEditorWrapper::TestBridge(const std::string& arg) {
    return DebugEditor({"TestBridge", arg});
}

std::string TandrilEditorWrapper::DebugEditor(const std::vector<std::string>& texts) {
    // TestBridge("x") gives three lines: the editor message, "TestBridge" and "x".
    std::string message(kEditorModeMessage);
    for (const std::string& text : texts) {
        message += "\n" + text;
    }
    return message;
}

void TandrilEditorWrapper::ShowCmp() {
    TandrilLogger::LogWarning("Google CMP is not supported editor.", "CMP");
}

std::int64_t TandrilEditorWrapper::GetFirstInstallTime() {
    return 0;
}

} // namespace TandrilSDK
